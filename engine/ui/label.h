#pragma once

#include <optional>
#include <string>

#include "engine/render/canvas.h"
#include "engine/text/text_layout.h"
#include "engine/ui/control.h"

namespace engine {

/// A text. Its look comes from the theme type "Label" (or the overrides the setters below add):
/// font, font_size, font_color, font_outline_color and outline_size, font_shadow_color with
/// shadow_offset_x/y and shadow_blur, line_spacing (may be negative).
///
/// Its minimum size is the text's size; with autowrap the text breaks at its width (at least
/// the custom minimum width) and the minimum height follows the wrapped lines. An empty text
/// is one line high. Outlines and shadows reach beyond the rectangle. Pointer events pass
/// through it.
class Label : public Control {
  public:
    Label();
    explicit Label(std::string text);

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    HAlign horizontal_alignment() const { return align_; }
    void set_horizontal_alignment(HAlign a);
    VAlign vertical_alignment() const { return valign_; }
    void set_vertical_alignment(VAlign a);
    bool is_autowrap() const { return autowrap_; }
    void set_autowrap(bool on);

    // Shorthands for the theme overrides.
    void set_font(Font font) { add_theme_font_override("font", std::move(font)); }
    void set_font_size(double size) { add_theme_font_size_override("font_size", size); }
    void set_font_color(Color c) { add_theme_color_override("font_color", c); }
    void set_outline(double width, Color c);
    void set_shadow(Color c, Vec2 offset, double blur = 0.0);
    void set_line_spacing(double pixels) { add_theme_constant_override("line_spacing", pixels); }

    /// The text as drawn in the current rectangle.
    const TextLayout& layout() const;
    int line_count() const { return static_cast<int>(layout().lines().size()); }
    /// Colours, outline and shadow from the theme (the shadow's blur apart).
    TextStyle text_style() const;

  protected:
    Vec2 content_minimum_size() const override;
    void draw_control(Canvas& canvas) override;
    void size_changed() override;
    std::span<const std::string_view> theme_types() const override;

  private:
    TextSettings settings(double width, double height) const;
    /// A layout for these settings, made again only when they or the text changed.
    const TextLayout& cached(std::optional<TextLayout>& slot, const TextSettings& s) const;

    std::string text_;
    HAlign align_ = HAlign::Left;
    VAlign valign_ = VAlign::Top;
    bool autowrap_ = false;
    double measured_width_ = -1.0;
    mutable std::optional<TextLayout> measure_;
    mutable std::optional<TextLayout> shown_;
};

}  // namespace engine
