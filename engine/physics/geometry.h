#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect2.h"
#include "engine/math/vec2.h"

namespace engine::detail {

/// An axis-aligned box: the character's collision shape.
struct Box {
    Vec2 center;
    Vec2 half;

    Rect2 rect() const { return {center - half, half * 2.0}; }
    Box moved(Vec2 by) const { return {center + by, half}; }
};

/// One edge of an outline in world space, one-sided: it collides only from the side its normal
/// points to. Its neighbours' normals and whether each end is a convex corner decide which
/// contacts at its ends are real and which are seams inside a smooth surface.
struct WorldEdge {
    Vec2 a, b;
    Vec2 normal;
    Vec2 normal_before, normal_after;
    bool convex_a = false, convex_b = false;
    Rect2 bounds;
};

/// A shape in world space as the solver sees it: a convex polygon (solid through and through)
/// or the closed outline of any simple polygon.
struct WorldGeometry {
    bool outline = false;
    std::vector<Vec2> points;   // convex: corners with positive winding
    std::vector<Vec2> normals;  // convex: normals[i] is the normal of points[i] -> points[i+1]
    std::vector<WorldEdge> edges;
    Rect2 bounds;
};

/// Floor means within 45 degrees of up (y grows downward); ceiling within 45 degrees of down.
inline bool is_floor_normal(Vec2 n) {
    return n.y <= -0.70710678118654752 + 1e-9;
}
inline bool is_ceiling_normal(Vec2 n) {
    return n.y >= 0.70710678118654752 - 1e-9;
}

/// The first contact of a box moving by `motion`: the fraction of the motion, the contact
/// normal (pointing from the shape towards the box), and for a box that started closer than the
/// margin how far to back out along the normal to keep it (never more than the margin).
struct Hit {
    double fraction = 1.0;
    Vec2 normal;
    double back_out = 0.0;
};

/// Whether `a` comes before `b` along a motion: the earlier, and of two at once the one that is
/// more of a floor (so a box in a corner of floor and wall stands on the floor).
bool is_before(const Hit& a, const Hit& b);

/// Sweeps the box along `motion` and stops it `margin` away from the shape. A box already
/// within the margin and moving further in hits at once; one moving out or along is free.
/// `floors_only` ignores every contact that is not a floor (one-way shapes).
std::optional<Hit> sweep(const Box& box, Vec2 motion, double margin, const WorldGeometry& shape,
                         bool floors_only);

/// Whether the box and the shape share area (touching is not overlapping).
bool overlaps(const Box& box, const WorldGeometry& shape);

/// The shortest way out of a shape the box overlaps: direction and distance. Outlines push out
/// through their outside, never across a seam.
struct Push {
    Vec2 normal;
    double depth = 0.0;
};
std::optional<Push> penetration(const Box& box, const WorldGeometry& shape);

/// Whether a point lies inside a closed outline.
bool contains(const std::vector<WorldEdge>& edges, Vec2 p);

}  // namespace engine::detail
