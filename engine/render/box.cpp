// Rounded boxes: a soft shadow, then the fill, then the border over it.
#include <algorithm>

#include "engine/render/canvas.h"

namespace engine {

void Canvas::draw_box(const Rect2& rect, const BoxStyle& s) {
    if (!rect.position.is_finite() || !rect.size.is_finite() || !rect.has_area()) return;
    CornerRadii r = s.corner_radii.value_or(CornerRadii::all(s.radius));
    Margins b = s.border_widths.value_or(Margins::all(s.border_width));
    if (s.shadow_color.a > 0 && s.shadow_size >= 0)
        draw_rounded_shadow({rect.position + s.shadow_offset, rect.size}, r, s.shadow_size,
                            s.shadow_color);
    bool border = b.left + b.top + b.right + b.bottom > 0 && s.border_color.a > 0;
    if (s.draw_fill && s.fill.a > 0) {
        if (!border) {
            draw_rounded_rect(rect, r, s.fill, s.antialiased);
        } else {
            // The fill reaches half a pixel under the border, whose soft inner edge then blends
            // over the fill instead of over what lies behind.
            Rect2 inner =
                Margins{b.left - 0.5, b.top - 0.5, b.right - 0.5, b.bottom - 0.5}.shrink(rect);
            CornerRadii ir{std::max(r.top_left - std::max(b.left, b.top), 0.0),
                           std::max(r.top_right - std::max(b.right, b.top), 0.0),
                           std::max(r.bottom_right - std::max(b.right, b.bottom), 0.0),
                           std::max(r.bottom_left - std::max(b.left, b.bottom), 0.0)};
            if (inner.has_area()) draw_rounded_rect(inner, ir, s.fill, false);
        }
    }
    if (border) draw_rounded_border(rect, r, b, s.border_color, s.antialiased);
}

}  // namespace engine
