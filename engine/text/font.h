#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace engine {

namespace detail {
class FontFace;
}

/// Vertical metrics of a font at one pixel size, in whole pixels (rounded up).
struct FontMetrics {
    double ascent = 0.0;       ///< From the top of a line box down to the baseline.
    double descent = 0.0;      ///< From the baseline down to the bottom of a line box (positive).
    double line_height = 0.0;  ///< ascent + descent: the advance from one line to the next.
};

/// The range of a variable font's weight axis ("wght").
struct WeightAxis {
    double min = 0.0;
    double def = 0.0;
    double max = 0.0;
};

/// A font face with its weight setting: a cheap shared handle, copied freely. Each file is loaded
/// once and stays loaded for the run. A default-constructed Font is the fallback face.
/// Fonts, layouts and the glyph atlas are used from the main thread only.
class Font {
  public:
    Font() = default;

    /// Loads a face from the resource folder ("fonts/Fredoka.ttf"). A missing or unreadable file
    /// logs its path once ("[text] missing font: ...") and gives the fallback face.
    static Font load(std::string_view resource_path);
    /// The face for glyphs other faces lack ("fonts/Fallback.ttf"). Should it be missing too,
    /// text still lays out with plausible metrics but draws nothing.
    static Font fallback();

    /// The same face with its weight axis set, clamped to the axis range. A face without a
    /// weight axis ignores it.
    Font with_weight(double weight) const;
    /// The weight in use, or nothing for a face without a weight axis.
    std::optional<double> weight() const;
    std::optional<WeightAxis> weight_axis() const;

    /// Whether this is the fallback face (so also after a failed load).
    bool is_fallback() const;
    /// Whether this face itself (not the fallback) has a glyph for the code point.
    bool has_glyph(char32_t code_point) const;
    /// Metrics at a pixel size; sizes <= 0 give zero metrics.
    FontMetrics metrics(double size) const;

    bool operator==(const Font& other) const;

    /// Engine-internal: the loaded face (the fallback's when this handle has none).
    detail::FontFace& face() const;
    /// Engine-internal: the weight as stored (the axis default when never set; 0 without axis).
    double weight_value() const;

  private:
    Font(std::shared_ptr<detail::FontFace> face, double weight);

    std::shared_ptr<detail::FontFace> face_;
    double weight_ = 0.0;
};

}  // namespace engine
