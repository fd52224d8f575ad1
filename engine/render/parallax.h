#pragma once

#include "engine/render/node2d.h"

namespace engine {

/// A background layer in the world that follows the camera by a scroll factor per axis: 1
/// moves with the world, 0 stands still on the screen. Its content is laid out in view pixels
/// (position (0, 0) fills the view when the camera looks at the view's own centre) and keeps its
/// size whatever the camera's zoom. With a repeat width its content repeats sideways as often as
/// the view needs. Sorted among the world's items by its z index (backgrounds use -10 or less),
/// so the scene tint and lights reach it; its modulate fades the whole layer.
class Parallax : public Node2D {
  public:
    Parallax() = default;
    explicit Parallax(Vec2 scroll_factor, double repeat_width = 0.0)
        : factor_(scroll_factor), repeat_width_(repeat_width) {}

    Vec2 scroll_factor() const { return factor_; }
    void set_scroll_factor(Vec2 f) { factor_ = f; }
    /// 0 draws the content once.
    double repeat_width() const { return repeat_width_; }
    void set_repeat_width(double w) { repeat_width_ = w; }

    /// From the layer's space to view pixels for a camera looking at `camera_center`; copy k of
    /// the repeated content is shifted by k repeat widths.
    Transform2D screen_transform(Vec2 camera_center, int copy = 0) const;
    /// The copies that cover the view (first and last, inclusive): {0, 0} without repeat.
    std::pair<int, int> visible_copies(Vec2 camera_center) const;

  private:
    Vec2 factor_{1, 1};
    double repeat_width_ = 0.0;
};

}  // namespace engine
