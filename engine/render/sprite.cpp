#include "engine/render/sprite.h"

#include "engine/render/canvas.h"

namespace engine {

Rect2 Sprite::rect() const {
    if (!texture_) return {};
    Vec2 size = region_on_ ? region_.size : texture_->size();
    Vec2 pos = offset_ - (centered_ ? size * 0.5 : Vec2{});
    return {pos, size};
}

void Sprite::draw(Canvas& canvas) {
    if (!texture_) return;
    Rect2 src = region_on_ ? region_ : Rect2{{0, 0}, texture_->size()};
    Rect2 dst = rect();
    // Sampling stops half a texel inside a cut-out, so linear filtering never reaches the
    // pixels around it.
    if (region_on_ && filter_ == TextureFilter::Linear && src.size.x > 1 && src.size.y > 1)
        src = {src.position + Vec2{0.5, 0.5}, src.size - Vec2{1, 1}};
    if (flip_h_) {
        src.position.x += src.size.x;
        src.size.x = -src.size.x;
    }
    if (flip_v_) {
        src.position.y += src.size.y;
        src.size.y = -src.size.y;
    }
    canvas.set_texture_filter(filter_);
    canvas.draw_texture_rect_region(texture_, dst, src);
}

}  // namespace engine
