#pragma once

#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/render/canvas.h"
#include "engine/text/text_layout.h"

namespace engine {

/// How a laid-out text is drawn: fill colour, an outline around the letters and a drop shadow.
struct TextStyle {
    Color color{1, 1, 1, 1};
    /// How far the outline reaches beyond the letters, in pixels; 0 draws none.
    double outline_width = 0.0;
    Color outline_color{0, 0, 0, 1};
    /// A transparent colour draws no shadow.
    Color shadow_color{0, 0, 0, 0};
    Vec2 shadow_offset{1, 1};
    /// Softens the shadow's edge by about this many pixels.
    double shadow_blur = 0.0;
};

/// Draws a text layout with the top-left of its box at `origin` (rounded to whole pixels, so
/// letters stay sharp): the shadow, then the outline of every letter, then the letters. Glyphs
/// come from one atlas shared by the whole program.
void draw_text(Canvas& canvas, const TextLayout& layout, Vec2 origin, const TextStyle& style);

}  // namespace engine
