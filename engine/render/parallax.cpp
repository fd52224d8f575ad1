/*
 * Places a background layer by scaling the camera's offset from the view centre, and works out
 * which sideways copies reach the view.
 */
#include "engine/render/parallax.h"

#include <cmath>

#include "engine/app/view.h"

namespace engine {

namespace {
Vec2 scroll_of(Vec2 camera_center, Vec2 factor) {
    return (camera_center - Vec2{View::kWidth / 2, View::kHeight / 2}) * factor;
}
}  // namespace

Transform2D Parallax::screen_transform(Vec2 camera_center, int copy) const {
    return Transform2D::translation(-scroll_of(camera_center, factor_)) * local_transform() *
           Transform2D::translation({copy * repeat_width_, 0});
}

std::pair<int, int> Parallax::visible_copies(Vec2 camera_center) const {
    if (repeat_width_ <= 0) return {0, 0};
    Transform2D t = screen_transform(camera_center);
    double step = std::abs(t.x.x) * repeat_width_;
    if (step <= 0 || !std::isfinite(step)) return {0, 0};
    double base = t.origin.x;
    // With base -250 and step 100 this gives floor(2.5) - 1 = 1, one copy more than needed on the
    // left.
    int first = static_cast<int>(std::floor(-base / step)) - 1;
    int last = static_cast<int>(std::ceil((View::kWidth - base) / step));
    // Bounds the work for tiny steps to 257 copies.
    if (last - first > 256) last = first + 256;
    return {first, last};
}

}  // namespace engine
