/*
 * Keeps a rectangle as corner and size, and derives its edges, hit tests and enlarged copies from
 * these two. Y grows downward, so bottom is the larger value. The operations return new rectangles
 * and leave the original as it is.
 */
#pragma once

#include <algorithm>

#include "engine/math/vec2.h"

namespace engine {

/// An axis-aligned rectangle: position is the top-left corner, size is non-negative when valid.
struct Rect2 {
    Vec2 position;
    Vec2 size;

    constexpr Rect2() = default;
    constexpr Rect2(Vec2 p, Vec2 s) : position(p), size(s) {}
    constexpr Rect2(double x, double y, double w, double h) : position(x, y), size(w, h) {}

    constexpr Vec2 end() const { return position + size; }
    constexpr Vec2 center() const { return position + size * 0.5; }
    constexpr double left() const { return position.x; }
    constexpr double top() const { return position.y; }
    constexpr double right() const { return position.x + size.x; }
    constexpr double bottom() const { return position.y + size.y; }
    constexpr bool has_area() const { return size.x > 0.0 && size.y > 0.0; }
    // Right and bottom edges are outside, so neighbours do not both claim a point on their shared
    // edge: 0..10 holds 0 but not 10.
    constexpr bool contains(Vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < right() && p.y < bottom();
    }
    // Touching edges do not count: 0..10 and 10..20 do not intersect.
    constexpr bool intersects(const Rect2& o) const {
        return position.x < o.right() && o.position.x < right() && position.y < o.bottom() &&
               o.position.y < bottom();
    }
    // A rectangle without area still counts by its position: 0..10 merged with an empty one at 50
    // gives 0..50.
    constexpr Rect2 merged(const Rect2& o) const {
        Vec2 a{std::min(left(), o.left()), std::min(top(), o.top())};
        Vec2 b{std::max(right(), o.right()), std::max(bottom(), o.bottom())};
        return {a, b - a};
    }
    constexpr Rect2 expanded_to(Vec2 p) const {
        Vec2 a{std::min(left(), p.x), std::min(top(), p.y)};
        Vec2 b{std::max(right(), p.x), std::max(bottom(), p.y)};
        return {a, b - a};
    }
    // The size grows by twice the amount to keep the centre: x 10, width 20 grown by 3 gives 7 and
    // 26. A negative amount shrinks.
    constexpr Rect2 grown(double by) const { return {position - Vec2{by, by}, size + Vec2{2 * by, 2 * by}}; }
    constexpr bool operator==(const Rect2&) const = default;
};

}  // namespace engine
