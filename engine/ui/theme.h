#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace engine {

class StyleBox;

/// The look of controls: per control type ("Button", "Label", …) named colours, constants
/// (separations, margins), fonts, font sizes, style boxes and icons, plus a default font and
/// size. A control takes each item from its own overrides, then from the nearest control up the
/// tree that has a theme and knows the item, then from the engine's default theme.
///
/// Controls read the theme when they draw or measure; after changing a theme that is in use,
/// call `Control::theme_changed()` on the control that holds it.
class Theme {
  public:
    void set_color(std::string_view type, std::string_view name, Color c);
    void set_constant(std::string_view type, std::string_view name, double v);
    void set_font(std::string_view type, std::string_view name, Font f);
    void set_font_size(std::string_view type, std::string_view name, double size);
    void set_style(std::string_view type, std::string_view name, std::shared_ptr<StyleBox> s);
    void set_icon(std::string_view type, std::string_view name, TextureRef t);

    std::optional<Color> color(std::string_view type, std::string_view name) const;
    std::optional<double> constant(std::string_view type, std::string_view name) const;
    std::optional<Font> font(std::string_view type, std::string_view name) const;
    std::optional<double> font_size(std::string_view type, std::string_view name) const;
    /// Null when the theme has no such style.
    std::shared_ptr<StyleBox> style(std::string_view type, std::string_view name) const;
    /// Null when the theme has no such icon.
    TextureRef icon(std::string_view type, std::string_view name) const;

    /// The font and size of every control type that names none of its own.
    void set_default_font(Font f) { default_font_ = std::move(f); }
    const std::optional<Font>& default_font() const { return default_font_; }
    void set_default_font_size(double size) { default_font_size_ = size; }
    const std::optional<double>& default_font_size() const { return default_font_size_; }

    /// The engine's own look for controls without a theme: cream buttons with brown ink.
    static const std::shared_ptr<Theme>& fallback();

  private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    Table<Color> colors_;
    Table<double> constants_;
    Table<Font> fonts_;
    Table<double> font_sizes_;
    Table<std::shared_ptr<StyleBox>> styles_;
    Table<TextureRef> icons_;
    std::optional<Font> default_font_;
    std::optional<double> default_font_size_;
};

}  // namespace engine
