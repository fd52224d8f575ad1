#pragma once

#include "engine/render/node2d.h"
#include "engine/render/texture.h"

namespace engine {

/// A picture: centred on its position or from its top-left corner, with an offset, flips and
/// an optional cut-out (region, in texture pixels).
class Sprite : public Node2D {
  public:
    Sprite() = default;
    explicit Sprite(TextureRef texture) : texture_(std::move(texture)) {}

    const TextureRef& texture() const { return texture_; }
    void set_texture(TextureRef t) {
        texture_ = std::move(t);
        queue_redraw();
    }
    bool is_centered() const { return centered_; }
    void set_centered(bool c) {
        centered_ = c;
        queue_redraw();
    }
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 o) {
        offset_ = o;
        queue_redraw();
    }
    bool is_flipped_h() const { return flip_h_; }
    void set_flip_h(bool f) {
        flip_h_ = f;
        queue_redraw();
    }
    bool is_flipped_v() const { return flip_v_; }
    void set_flip_v(bool f) {
        flip_v_ = f;
        queue_redraw();
    }
    /// Draws only this part of the texture (texture pixels); disabled by default.
    void set_region(const Rect2& r) {
        region_ = r;
        region_on_ = true;
        queue_redraw();
    }
    void clear_region() {
        region_on_ = false;
        queue_redraw();
    }
    bool has_region() const { return region_on_; }
    const Rect2& region() const { return region_; }
    void set_filter(TextureFilter f) {
        filter_ = f;
        queue_redraw();
    }

    /// The drawn rectangle in local space.
    Rect2 rect() const;
    void draw(Canvas& canvas) override;

  private:
    TextureRef texture_;
    Rect2 region_;
    Vec2 offset_;
    TextureFilter filter_ = TextureFilter::Linear;
    bool centered_ = true;
    bool flip_h_ = false;
    bool flip_v_ = false;
    bool region_on_ = false;
};

}  // namespace engine
