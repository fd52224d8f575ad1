/*
 * Provides the double-precision vector for positions, normals and motions, as a plain value that
 * only the compound assignments change in place. Because y grows downward, positive angles turn
 * clockwise on screen: (1, 0) rotated by a quarter turn is (0, 1), which points down.
 */
#pragma once

#include <cmath>

namespace engine {

/// A 2D vector of world or screen pixels; y grows downward.
struct Vec2 {
    double x = 0.0;
    double y = 0.0;

    constexpr Vec2() = default;
    constexpr Vec2(double x_, double y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
    // Divides axis by axis without a check: a zero in `o` gives an infinity or NaN, which
    // is_finite reports.
    constexpr Vec2 operator/(Vec2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(double s) { x *= s; y *= s; return *this; }
    constexpr Vec2& operator/=(double s) { x /= s; y /= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr double dot(Vec2 o) const { return x * o.x + y * o.y; }
    /// The z of the 3D cross product; positive when `o` turns clockwise on screen.
    constexpr double cross(Vec2 o) const { return x * o.y - y * o.x; }
    constexpr double length_squared() const { return x * x + y * y; }
    double length() const { return std::sqrt(length_squared()); }
    double distance_to(Vec2 o) const { return (o - *this).length(); }
    double angle() const { return std::atan2(y, x); }
    /// The unit vector, or zero for a zero vector.
    Vec2 normalized() const {
        double l = length();
        // A NaN length also fails this test, so it gives the zero vector too.
        return l > 0.0 ? Vec2{x / l, y / l} : Vec2{};
    }
    Vec2 rotated(double radians) const {
        double c = std::cos(radians), s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }
    // A quarter turn counter-clockwise on screen: (1, 0) becomes (0, -1), opposite to a positive
    // quarter turn of rotated.
    constexpr Vec2 orthogonal() const { return {y, -x}; }
    // `t` is not clamped: from 0 to 10, a t of 1.5 gives 15.
    constexpr Vec2 lerp(Vec2 to, double t) const { return {x + (to.x - x) * t, y + (to.y - y) * t}; }
    bool is_finite() const { return std::isfinite(x) && std::isfinite(y); }
    static Vec2 from_angle(double radians) { return {std::cos(radians), std::sin(radians)}; }
};

constexpr Vec2 operator*(double s, Vec2 v) { return v * s; }

}  // namespace engine
