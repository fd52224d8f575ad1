#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/rect2.h"
#include "engine/math/vec2.h"
#include "engine/text/font.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// How a text is set. Sizes are pixels.
struct TextSettings {
    double size = 16.0;         ///< The em size. <= 0 lays out nothing; above 2048 is clamped.
    double width = 0.0;         ///< Box width for wrapping and alignment; <= 0: the longest line.
    double height = 0.0;        ///< Box height for vertical alignment; <= 0: the text's height.
    bool wrap = false;          ///< Word-wrap at `width` (only when width > 0).
    double line_spacing = 0.0;  ///< Extra pixels between lines; negative pulls them together.
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
};

/// One glyph placed by a layout (blank ones such as spaces included).
struct LaidGlyph {
    std::uint32_t glyph = 0;  ///< Glyph index in its face.
    bool fallback = false;    ///< Taken from the fallback face (the layout's face lacks it).
    Vec2 origin;              ///< Pen position on the baseline, relative to the box's top-left.
};

/// One line of a layout.
struct TextLine {
    Rect2 box;  ///< Aligned line box: advance width without trailing spaces, line height.
    double baseline = 0.0;  ///< y of the baseline, relative to the box's top-left.
    std::size_t first_glyph = 0;
    std::size_t glyph_count = 0;
};

/// UTF-8 text shaped (HarfBuzz: kerning, ligatures) and broken into lines inside a box whose
/// top-left corner is the text origin. Lines break at "\n" and, when wrapping, at spaces; a word
/// wider than the box is broken between letters. Invalid UTF-8 shows the replacement glyph.
///
/// size() is exactly the block that is drawn: the width of the longest line, and for n lines the
/// height n × line height + (n − 1) × line spacing. An empty text has no lines and size (0, 0).
/// Outlines reach beyond the block by their width; the glyphs' ink may reach past line boxes.
class TextLayout {
  public:
    TextLayout() = default;
    TextLayout(const Font& font, std::string_view utf8, const TextSettings& settings);

    /// The measured size of the text block (see above).
    Vec2 size() const { return size_; }
    /// Where the text block lies in the box after alignment.
    Rect2 bounds() const { return bounds_; }
    const std::vector<TextLine>& lines() const { return lines_; }
    const std::vector<LaidGlyph>& glyphs() const { return glyphs_; }
    const Font& font() const { return font_; }
    /// The settings in use (size clamped).
    const TextSettings& settings() const { return settings_; }

  private:
    Font font_;
    TextSettings settings_;
    std::vector<TextLine> lines_;
    std::vector<LaidGlyph> glyphs_;
    Vec2 size_;
    Rect2 bounds_;
};

}  // namespace engine
