/*
 * Turns a list of corners into a clean polygon with positive area, or says why it cannot.
 * clean_polygon merges near-equal corners, then rejects outlines with too few corners, too little
 * area, or edges that touch or fold back, and finally notes whether the rest is convex. The order
 * matters: is_convex is right only for positive winding and an outline that does not cross itself.
 */
#include "engine/physics/polygon_check.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// Corners closer than this are one corner; Box2D itself welds at a quarter of it.
constexpr double kWeldDistance = 0.01;
constexpr double kMinArea = 0.01;

// Twice the signed area of triangle abc, zero when the three are in line: (0,0), (2,0), (0,2)
// gives 4.
double orient(Vec2 a, Vec2 b, Vec2 c) {
    return (b - a).cross(c - a);
}

// Only a bounding box test: it answers for the segment itself only when p is already known to be
// in line with a and b.
bool on_segment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool segments_touch(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    double o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
    // Strictly opposite signs on both sides mean a true crossing. Zeros fall through to the tests
    // below, which catch an end lying on the other segment and overlaps along one line.
    if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0)))
        return true;
    return (o1 == 0 && on_segment(a, b, c)) || (o2 == 0 && on_segment(a, b, d)) ||
           (o3 == 0 && on_segment(c, d, a)) || (o4 == 0 && on_segment(c, d, b));
}

// Neighbouring edges may only meet at their shared corner: a spike that folds back on itself
// runs along the previous edge.
bool folds_back(Vec2 a, Vec2 b, Vec2 c) {
    // Scaling by both lengths makes the limit one on the sine of the turn, whatever the polygon's
    // size. For (0,0), (4,0), (1,0) the cross is 0 and the dot is -12, so it folds back.
    return std::abs(orient(a, b, c)) <= 1e-12 * (b - a).length() * (c - b).length() &&
           (b - a).dot(c - b) < 0;
}

bool self_crossing(const std::vector<Vec2>& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        if (folds_back(p[(i + n - 1) % n], p[i], p[(i + 1) % n])) return true;
    for (size_t i = 0; i < n; ++i) {
        // Edge i + 1 shares a corner with edge i and would count as touching, so pairs start at i
        // + 2.
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (segments_touch(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    }
    return false;
}

bool is_convex(const std::vector<Vec2>& p) {
    size_t n = p.size();
    // Corners in a straight line give 0 and still pass.
    for (size_t i = 0; i < n; ++i)
        if (orient(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0) return false;
    return true;
}

}  // namespace

double signed_area(std::span<const Vec2> points) {
    double twice = 0.0;
    for (size_t i = 0; i < points.size(); ++i)
        twice += points[i].cross(points[(i + 1) % points.size()]);
    return twice * 0.5;
}

std::optional<CleanPolygon> clean_polygon(std::span<const Vec2> points, std::string& problem) {
    CleanPolygon out;
    for (Vec2 p : points) {
        if (!p.is_finite()) {
            problem = "a corner is not a finite number";
            return std::nullopt;
        }
        // Measured from the last corner kept, not the last one read, so a run of 0.004 steps keeps
        // every third corner instead of losing them all.
        if (out.points.empty() || out.points.back().distance_to(p) >= kWeldDistance)
            out.points.push_back(p);
    }
    // The list may end by repeating its first corner; the closing edge would then be too short.
    while (out.points.size() > 1 &&
           out.points.back().distance_to(out.points.front()) < kWeldDistance)
        out.points.pop_back();
    if (out.points.size() < 3) {
        problem = "fewer than three distinct corners";
        return std::nullopt;
    }
    double area = signed_area(out.points);
    if (std::abs(area) < kMinArea) {
        problem = "no area";
        return std::nullopt;
    }
    if (area < 0) std::reverse(out.points.begin(), out.points.end());
    if (self_crossing(out.points)) {
        problem = "edges cross each other";
        return std::nullopt;
    }
    out.convex = is_convex(out.points);
    return out;
}

}  // namespace engine::detail
