#pragma once

#include <optional>

#include "engine/math/rect2.h"
#include "engine/render/node2d.h"

namespace engine {

/// The world's view: follows its own global position (usually a child of the figure it
/// follows) with optional smoothing, drag margins, limits, an offset and a zoom. Several cameras
/// may exist; one is current (the first to enter, or the last made current). It updates in the
/// process frame, headless too.
class Camera : public Node2D {
  public:
    /// Per side: the distance the target may move from the centre before the camera follows,
    /// as a fraction of half the view (0 follows at once).
    struct DragMargins {
        double left = 0.2, top = 0.2, right = 0.2, bottom = 0.2;
    };
    /// World edges the view never shows past; nothing set means unlimited.
    struct Limits {
        std::optional<double> left, top, right, bottom;
    };

    Camera();

    void make_current();
    bool is_current() const;

    /// Exponential smoothing toward the target at this speed (per second); off by default.
    void set_smoothing(bool on, double speed = 5.0) {
        smoothing_ = on;
        speed_ = speed;
    }
    bool is_smoothing() const { return smoothing_; }
    double smoothing_speed() const { return speed_; }
    void set_drag(bool horizontal, bool vertical) {
        drag_h_ = horizontal;
        drag_v_ = vertical;
    }
    void set_drag_margins(DragMargins m) { margins_ = m; }
    const DragMargins& drag_margins() const { return margins_; }
    void set_limits(Limits l) { limits_ = l; }
    const Limits& limits() const { return limits_; }
    /// Added to the followed point (view pixels at zoom 1).
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 o) { offset_ = o; }
    /// 1.3 shows the world 1.3 times larger.
    double zoom() const { return zoom_; }
    void set_zoom(double z) { zoom_ = z > 0 ? z : 1.0; }

    /// Jumps to the target at once (no smoothing, drag zone centred on it).
    void reset_smoothing();
    /// Recomputes where the camera looks now (after moving its target in the same frame).
    void force_update() { update(0.0); }
    /// The world point at the view's centre, after drag, smoothing, offset, zoom and limits.
    Vec2 screen_center() const { return center_; }
    /// The world rectangle the view shows.
    Rect2 visible_rect() const;
    /// From world pixels to view pixels.
    Transform2D view_transform() const;

  protected:
    void enter_tree() override;
    void ready() override;
    void exit_tree() override;
    void process(double delta) override;

  private:
    void update(double delta);
    Vec2 limited(Vec2 center) const;

    DragMargins margins_;
    Limits limits_;
    Vec2 offset_;
    Vec2 followed_;  // the drag-zone centre (before smoothing)
    Vec2 smoothed_;
    Vec2 center_;
    double zoom_ = 1.0;
    double speed_ = 5.0;
    bool smoothing_ = false;
    bool drag_h_ = false;
    bool drag_v_ = false;
    bool fresh_ = true;
};

}  // namespace engine
