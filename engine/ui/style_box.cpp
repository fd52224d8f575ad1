/*
 * Hands stored style settings to the canvas as one box or one nine-patch call. Both classes take
 * their content margins from the style when built, and grow the control's rectangle by `expand`
 * only for drawing, so a ring reaching outside changes neither layout nor minimum size.
 */
#include "engine/ui/style_box.h"

namespace engine {

StyleBoxFlat::StyleBoxFlat(const FlatStyle& style) : style_(style) {
    // Copied once; `set_style` replaces the look and leaves these margins as they are.
    content_ = {style.border.left, style.border.top, style.border.right, style.border.bottom};
}

void StyleBoxFlat::draw(Canvas& canvas, const Rect2& rect) const {
    const FlatStyle& s = style_;
    // Size 0 forces a transparent colour, so an offset alone brings up no hard-edged shadow.
    Color shadow = s.shadow_size > 0.0 ? s.shadow_color : Color{0, 0, 0, 0};
    canvas.draw_box(s.expand.grow(rect), {.fill = s.fill,
                                          .draw_fill = s.draw_fill,
                                          .border_color = s.border_color,
                                          .shadow_size = s.shadow_size,
                                          .shadow_offset = s.shadow_offset,
                                          .shadow_color = shadow,
                                          .antialiased = s.antialiased,
                                          .corner_radii = s.radius,
                                          .border_widths = s.border});
}

StyleBoxTexture::StyleBoxTexture(const TextureStyle& style) : style_(style) {
    content_ = style.patch;
}

void StyleBoxTexture::draw(Canvas& canvas, const Rect2& rect) const {
    const TextureStyle& s = style_;
    // Must come before the source rectangle, which reads the texture's size.
    if (!s.texture) return;
    Rect2 source = s.region.has_area() ? s.region : Rect2{{0, 0}, s.texture->size()};
    canvas.draw_nine_patch(s.texture, s.expand.grow(rect), source, s.patch, s.draw_center,
                           s.modulate);
}

}  // namespace engine
