#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/vec2.h"

namespace engine::detail {

/// A polygon made fit for collision: repeated corners dropped, wound with positive area (the
/// outward normal of edge a->b is (b - a) turned by -90 degrees).
struct CleanPolygon {
    std::vector<Vec2> points;
    bool convex = false;
};

/// Checks an outline and cleans it, or says what is wrong with it: fewer than three distinct
/// corners, a corner that is not a finite number, no area, or edges that cross each other.
std::optional<CleanPolygon> clean_polygon(std::span<const Vec2> points, std::string& problem);

/// Signed area: positive for our winding.
double signed_area(std::span<const Vec2> points);

}  // namespace engine::detail
