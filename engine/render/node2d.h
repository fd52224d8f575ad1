#pragma once

#include "engine/render/canvas_item.h"

namespace engine {

/// A canvas item with a position, rotation, scale and skew.
class Node2D : public CanvasItem {
  public:
    using CanvasItem::CanvasItem;

    Vec2 position() const { return position_; }
    void set_position(Vec2 p) { position_ = p; }
    void translate(Vec2 d) { position_ += d; }
    double rotation() const { return rotation_; }
    void set_rotation(double radians) { rotation_ = radians; }
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 s) { scale_ = s; }
    /// Turns the local y axis by this angle: the bottom stays, the top moves sideways by
    /// height * sin(skew).
    double skew() const { return skew_; }
    void set_skew(double radians) { skew_ = radians; }

    Transform2D local_transform() const override {
        return Transform2D::from_parts(position_, rotation_, scale_, skew_);
    }
    Vec2 global_position() const { return global_transform().origin; }
    void set_global_position(Vec2 p);
    /// A local point in the space of the item's layer (or the world).
    Vec2 to_global(Vec2 local) const { return global_transform().apply(local); }
    Vec2 to_local(Vec2 global) const { return global_transform().inverse().apply(global); }

  private:
    Vec2 position_;
    double rotation_ = 0.0;
    Vec2 scale_{1, 1};
    double skew_ = 0.0;
};

}  // namespace engine
