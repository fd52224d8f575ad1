#pragma once

#include <cmath>

#include "engine/math/rect2.h"
#include "engine/math/vec2.h"

namespace engine {

/// A 2D affine transform: the images of the x and y axes and the origin.
struct Transform2D {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    constexpr Transform2D() = default;
    constexpr Transform2D(Vec2 x_, Vec2 y_, Vec2 o) : x(x_), y(y_), origin(o) {}

    /// Rotation (radians), then scale per axis; skew turns the local y axis further by `skew`.
    static Transform2D from_parts(Vec2 position, double rotation, Vec2 scale, double skew = 0.0) {
        return {Vec2{std::cos(rotation), std::sin(rotation)} * scale.x,
                Vec2{-std::sin(rotation + skew), std::cos(rotation + skew)} * scale.y, position};
    }
    static constexpr Transform2D translation(Vec2 p) { return {{1, 0}, {0, 1}, p}; }
    static constexpr Transform2D scaling(Vec2 s) { return {{s.x, 0}, {0, s.y}, {0, 0}}; }

    constexpr Vec2 apply(Vec2 p) const { return x * p.x + y * p.y + origin; }
    constexpr Vec2 apply_basis(Vec2 v) const { return x * v.x + y * v.y; }
    constexpr Transform2D operator*(const Transform2D& o) const {
        return {apply_basis(o.x), apply_basis(o.y), apply(o.origin)};
    }
    constexpr double determinant() const { return x.x * y.y - x.y * y.x; }
    /// The inverse; identity for a singular transform.
    constexpr Transform2D inverse() const {
        double det = determinant();
        if (det == 0.0) return {};
        double inv = 1.0 / det;
        Vec2 ix{y.y * inv, -x.y * inv};
        Vec2 iy{-y.x * inv, x.x * inv};
        Transform2D r{ix, iy, {0, 0}};
        r.origin = -r.apply_basis(origin);
        return r;
    }
    constexpr Vec2 get_origin() const { return origin; }
    double rotation() const { return std::atan2(x.y, x.x); }
    Vec2 scale() const {
        double sx = x.length(), sy = y.length();
        return {sx, determinant() < 0 ? -sy : sy};
    }
    /// The bounding box of a transformed rectangle.
    Rect2 apply(const Rect2& r) const {
        Vec2 a = apply(r.position);
        Rect2 out{a, {0, 0}};
        out = out.expanded_to(apply(Vec2{r.right(), r.top()}));
        out = out.expanded_to(apply(Vec2{r.left(), r.bottom()}));
        return out.expanded_to(apply(r.end()));
    }
    constexpr bool operator==(const Transform2D&) const = default;
};

}  // namespace engine
