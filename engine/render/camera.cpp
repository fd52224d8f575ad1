/*
 * Each update turns the camera's global position into a view centre in stages: drag zone, limits,
 * offset, limits again, smoothing, and a last clamp. fresh_ skips the drag zone and smoothing for
 * one update, so the camera snaps to its target after entering the tree or a reset.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/app/view.h"
#include "engine/render/scene_canvas.h"

namespace engine {

namespace {
constexpr Vec2 kHalfView{View::kWidth / 2, View::kHeight / 2};

double clamp_axis(double c, double half, const std::optional<double>& lo,
                  const std::optional<double>& hi) {
    // A span narrower than the view cannot hold it, so the view centres on it: limits 0 and 1000
    // with half 640 give 500.
    if (lo && hi && *hi - *lo < 2 * half) return (*lo + *hi) / 2;
    if (lo) c = std::max(c, *lo + half);
    if (hi) c = std::min(c, *hi - half);
    return c;
}

// Moves the drag-zone centre only as far as needed to keep the target inside the zone.
double drag_axis(double center, double target, double before, double after) {
    // With centre 100, target 150 and a reach of 20, the centre moves to 130.
    if (target > center + after) return target - after;
    if (target < center - before) return target + before;
    return center;
}
}  // namespace

Camera::Camera() {
    set_name("Camera");
}

void Camera::enter_tree() {
    fresh_ = true;
    SceneCanvas::of(*tree()).add_camera(this);
}

// A camera looks at its target from the start, also when the tree is paused at once (a start
// menu over a new scene).
void Camera::ready() {
    update(0.0);
}

void Camera::exit_tree() {
    SceneCanvas::of(*tree()).remove_camera(this);
}

void Camera::make_current() {
    if (tree()) SceneCanvas::of(*tree()).make_current(this);
}

bool Camera::is_current() const {
    return tree() && SceneCanvas::of(*tree()).current_camera() == this;
}

void Camera::process(double delta) {
    update(delta);
}

Vec2 Camera::limited(Vec2 c) const {
    Vec2 half = kHalfView / zoom_;
    return {clamp_axis(c.x, half.x, limits_.left, limits_.right),
            clamp_axis(c.y, half.y, limits_.top, limits_.bottom)};
}

void Camera::update(double delta) {
    Vec2 target = global_position();
    Vec2 half = kHalfView / zoom_;
    if (fresh_) {
        followed_ = target;
    } else {
        followed_.x = drag_h_ ? drag_axis(followed_.x, target.x, margins_.left * half.x,
                                          margins_.right * half.x)
                              : target.x;
        followed_.y = drag_v_ ? drag_axis(followed_.y, target.y, margins_.top * half.y,
                                          margins_.bottom * half.y)
                              : target.y;
    }
    // The clamped value is stored, so a drag zone starts the next frame from inside the limits.
    followed_ = limited(followed_);
    Vec2 desired = limited(followed_ + offset_);
    if (smoothing_ && !fresh_) {
        // The exponential makes the glide independent of frame rate: at speed 5, one step of 0.1 s
        // or two of 0.05 s both leave about 61% of the distance.
        double f = 1.0 - std::exp(-speed_ * std::max(delta, 0.0));
        smoothed_ += (desired - smoothed_) * f;
    } else {
        smoothed_ = desired;
    }
    fresh_ = false;
    // Limits or zoom may have changed while smoothed_ lags behind, so the result is clamped once
    // more.
    center_ = limited(smoothed_);
}

void Camera::reset_smoothing() {
    fresh_ = true;
    update(0.0);
}

Rect2 Camera::visible_rect() const {
    Vec2 half = kHalfView / zoom_;
    return {center_ - half, half * 2};
}

Transform2D Camera::view_transform() const {
    // Read from right to left: center_ goes to the origin, the world is scaled, then the origin
    // goes to the view's middle.
    return Transform2D::translation(kHalfView) * Transform2D::scaling({zoom_, zoom_}) *
           Transform2D::translation(-center_);
}

}  // namespace engine
