#include "engine/ui/style_box.h"

#include <algorithm>

namespace engine {

StyleBoxFlat::StyleBoxFlat(const FlatStyle& style) : style_(style) {
    content_ = {style.border.left, style.border.top, style.border.right, style.border.bottom};
}

void StyleBoxFlat::draw(Canvas& canvas, const Rect2& rect) const {
    const FlatStyle& s = style_;
    Rect2 r = s.expand.grow(rect);
    if (!r.has_area()) return;
    if (s.shadow_size > 0.0 && s.shadow_color.a > 0.0f) {
        Rect2 shadow{r.position + s.shadow_offset, r.size};
        canvas.draw_rounded_shadow(shadow, s.radius, s.shadow_size, s.shadow_color);
    }
    bool border = s.border.left + s.border.top + s.border.right + s.border.bottom > 0.0 &&
                  s.border_color.a > 0.0f;
    if (s.draw_fill && s.fill.a > 0.0f) {
        if (border) {
            // The fill reaches half a pixel under the border, whose soft inner edge blends
            // over it instead of over the background.
            Rect2 inner = Margins{s.border.left - 0.5, s.border.top - 0.5, s.border.right - 0.5,
                                  s.border.bottom - 0.5}
                              .shrink(r);
            CornerRadii ir{
                std::max(s.radius.top_left - std::max(s.border.left, s.border.top), 0.0),
                std::max(s.radius.top_right - std::max(s.border.right, s.border.top), 0.0),
                std::max(s.radius.bottom_right - std::max(s.border.right, s.border.bottom), 0.0),
                std::max(s.radius.bottom_left - std::max(s.border.left, s.border.bottom), 0.0)};
            if (inner.has_area()) canvas.draw_rounded_rect(inner, ir, s.fill, false);
        } else {
            canvas.draw_rounded_rect(r, s.radius, s.fill, s.antialiased);
        }
    }
    if (border) canvas.draw_rounded_border(r, s.radius, s.border, s.border_color, s.antialiased);
}

StyleBoxTexture::StyleBoxTexture(const TextureStyle& style) : style_(style) {
    content_ = style.patch;
}

void StyleBoxTexture::draw(Canvas& canvas, const Rect2& rect) const {
    const TextureStyle& s = style_;
    if (!s.texture) return;
    Rect2 source = s.region.has_area() ? s.region : Rect2{{0, 0}, s.texture->size()};
    canvas.draw_nine_patch(s.texture, s.expand.grow(rect), source, s.patch, s.draw_center,
                           s.modulate);
}

}  // namespace engine
