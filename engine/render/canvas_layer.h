#pragma once

#include "engine/core/node.h"
#include "engine/math/transform2d.h"

namespace engine {

/// A screen layer: the canvas items below it are drawn in view pixels, not through the camera,
/// in the order of `layer` (the world is layer 0; lower layers are drawn first, equal layers in
/// tree order after the world). Its own offset, scale and rotation move the whole layer.
class CanvasLayer : public Node {
  public:
    CanvasLayer() = default;
    explicit CanvasLayer(int layer) : layer_(layer) {}

    int layer() const { return layer_; }
    void set_layer(int l) { layer_ = l; }
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 o) { offset_ = o; }
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 s) { scale_ = s; }
    double rotation() const { return rotation_; }
    void set_rotation(double r) { rotation_ = r; }
    bool is_visible() const { return visible_; }
    void set_visible(bool v) { visible_ = v; }

    /// From the layer's space to view pixels.
    Transform2D transform() const { return Transform2D::from_parts(offset_, rotation_, scale_); }

  private:
    int layer_ = 1;
    Vec2 offset_;
    Vec2 scale_{1, 1};
    double rotation_ = 0.0;
    bool visible_ = true;
};

}  // namespace engine
