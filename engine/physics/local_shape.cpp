/*
 * Turns rectangles and corner lists given in doubles into Box2D's float shapes, or returns null
 * with the reason in `problem`. Both makers refuse values too large for floats before narrowing
 * them. A polygon also passes through clean_polygon and is checked once more after the narrowing,
 * because rounding can bring corners together. It ends up either whole in `polygon` or as a closed
 * loop in `chain`, and `outline` tells which of the two is filled.
 */
#include "engine/physics/local_shape.h"

#include <box2d/b2_common.h>
#include <box2d/b2_settings.h>

#include <cmath>
#include <vector>

#include "engine/physics/polygon_check.h"

namespace engine::detail {

namespace {

b2Vec2 to_b2(Vec2 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

// Box2D keeps floats: beyond a million pixels their steps grow past its welding distance.
bool fits_float(Vec2 v) {
    // Comparisons with NaN are false, so NaN is refused here as well as infinity.
    return std::abs(v.x) < 1e6 && std::abs(v.y) < 1e6;
}

// Tests neighbouring corners only, the closing pair included. Lengths are compared squared, so the
// limit is twice b2_linearSlop.
bool distinct_in_float(const std::vector<b2Vec2>& corners) {
    for (size_t i = 0; i < corners.size(); ++i) {
        b2Vec2 d = corners[(i + 1) % corners.size()] - corners[i];
        if (d.LengthSquared() <= 4.0f * b2_linearSlop * b2_linearSlop) return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<LocalShape> make_rect_shape(const Rect2& rect, std::string& problem) {
    if (!rect.position.is_finite() || !rect.size.is_finite() || !fits_float(rect.position) ||
        !fits_float(rect.size)) {
        problem = "not a finite rectangle";
        return nullptr;
    }
    if (rect.size.x < 0.01 || rect.size.y < 0.01) {
        problem = "no width or no height";
        return nullptr;
    }
    auto shape = std::make_unique<LocalShape>();
    // SetAsBox takes half extents around a centre: position (10, 20) with size (4, 6) becomes half
    // (2, 3) around (12, 23).
    Vec2 half = rect.size * 0.5;
    shape->polygon.SetAsBox(static_cast<float>(half.x), static_cast<float>(half.y),
                            to_b2(rect.center()), 0.0f);
    return shape;
}

std::unique_ptr<LocalShape> make_polygon_shape(std::span<const Vec2> points, std::string& problem) {
    for (Vec2 p : points) {
        if (!fits_float(p) || !p.is_finite()) {
            problem = "a corner is not a finite number";
            return nullptr;
        }
    }
    std::optional<CleanPolygon> clean = clean_polygon(points, problem);
    if (!clean) return nullptr;
    std::vector<b2Vec2> corners;
    corners.reserve(clean->points.size());
    for (Vec2 p : clean->points) corners.push_back(to_b2(p));
    // Near a million a float steps by 0.0625, so corners that were 0.01 apart as doubles can
    // become equal.
    if (!distinct_in_float(corners)) {
        problem = "corners too close together";
        return nullptr;
    }
    auto shape = std::make_unique<LocalShape>();
    // Checked above: at least three corners farther apart than Box2D welds, with area, so
    // neither call below can fail its own assertions.
    if (clean->convex && corners.size() <= b2_maxPolygonVertices) {
        shape->polygon.Set(corners.data(), static_cast<int32>(corners.size()));
    } else {
        // A convex polygon with more than b2_maxPolygonVertices corners comes here too, not only
        // concave ones.
        shape->outline = true;
        shape->chain.CreateLoop(corners.data(), static_cast<int32>(corners.size()));
    }
    return shape;
}

}  // namespace engine::detail
