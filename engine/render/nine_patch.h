#pragma once

#include "engine/render/canvas.h"
#include "engine/render/node2d.h"

namespace engine {

/// A framed panel from one picture: fixed corners, stretched edges and centre, filling a size
/// from the node's position (its top-left corner).
class NinePatch : public Node2D {
  public:
    NinePatch() = default;
    NinePatch(TextureRef texture, NinePatchMargins margins)
        : texture_(std::move(texture)), margins_(margins) {}

    void set_texture(TextureRef t) {
        texture_ = std::move(t);
        queue_redraw();
    }
    const TextureRef& texture() const { return texture_; }
    void set_margins(NinePatchMargins m) {
        margins_ = m;
        queue_redraw();
    }
    const NinePatchMargins& margins() const { return margins_; }
    Vec2 size() const { return size_; }
    void set_size(Vec2 s) {
        size_ = s;
        queue_redraw();
    }
    /// The part of the texture that is the frame (texture pixels); the whole texture by default.
    void set_region(const Rect2& r) {
        region_ = r;
        region_on_ = true;
        queue_redraw();
    }
    void set_draw_center(bool d) {
        draw_center_ = d;
        queue_redraw();
    }

    void draw(Canvas& canvas) override {
        if (!texture_) return;
        Rect2 src = region_on_ ? region_ : Rect2{{0, 0}, texture_->size()};
        canvas.draw_nine_patch(texture_, {{0, 0}, size_}, src, margins_, draw_center_);
    }

  private:
    TextureRef texture_;
    NinePatchMargins margins_;
    Vec2 size_{64, 64};
    Rect2 region_;
    bool region_on_ = false;
    bool draw_center_ = true;
};

}  // namespace engine
