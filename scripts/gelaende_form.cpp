/*
 * Turns plain numbers and points into the places of terrain pictures and the shapes of beaches and
 * water; nothing here draws. For bands, surface_shift gives the distance that shift_points can
 * then move a line by. Beaches pass through a chain: beach_contour makes the top line,
 * beach_outline closes it downwards, and cut_by_beaches takes the closed outlines out of a
 * rectangle. An unusable beach gives an empty contour, which stays an empty outline and is skipped
 * by the cut.
 */
#include "scripts/gelaende_form.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace gelaende_form {

namespace {
constexpr double FADE_PIXELS = 60;
constexpr double GRAS_UEBERSTAND = 12;
// No section of a sensible line needs more; absurd lengths must not overflow the count.
constexpr double MAX_STEPS = 100000;

// The direction through point i from its nearest distinct neighbours, widening the look
// left and right past repeated points. Where the line comes back onto itself, the direction
// it arrived in; zero for a line without length.
Vec2 direction_at(std::span<const Vec2> points, size_t i) {
    // The subtraction would wrap around for an empty span; shift_points calls this only for points
    // that exist.
    size_t last = points.size() - 1;
    size_t lo = i > 0 ? i - 1 : 0;
    size_t hi = std::min(i + 1, last);
    // For A, B, B, B, C at the middle B both neighbours are equal, so the look widens to A and C.
    // For A, B, A at B it cannot widen further, and the search backwards below gives A to B.
    while (points[hi] == points[lo] && (lo > 0 || hi < last)) {
        if (lo > 0) --lo;
        if (hi < last) ++hi;
    }
    if (points[hi] != points[lo]) return (points[hi] - points[lo]).normalized();
    for (size_t j = i; j-- > 0;)
        if (points[j] != points[i]) return (points[i] - points[j]).normalized();
    for (size_t j = i + 1; j <= last; ++j)
        if (points[j] != points[i]) return (points[j] - points[i]).normalized();
    return {};
}

// The height of the beach top at a distance `a` outward from an inner end: flat up to
// RUNDUNG inside, a parabola over the round-off, then the straight slope.
double end_profile(const Strand& s, double a) {
    if (a <= -RUNDUNG) return s.hoehe;
    if (a >= RUNDUNG) return s.hoehe + a * s.neigung;
    double k = a + RUNDUNG;
    // The curve meets both neighbours without a kink: at a = -40 it adds 0 with slope 0, at a = 0
    // it adds 10 * neigung, and at a = 40 it adds 6400 / 160 = 40 * neigung with slope neigung,
    // just like the straight part.
    return s.hoehe + s.neigung * k * k / (4 * RUNDUNG);
}
}  // namespace

double length(std::span<const Vec2> points) {
    double total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += points[i - 1].distance_to(points[i]);
    return total;
}

std::vector<Vec2> densify(std::span<const Vec2> points, double step) {
    if (points.size() < 2) return {points.begin(), points.end()};
    std::vector<Vec2> out;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vec2 a = points[i], b = points[i + 1];
        double steps = std::ceil(a.distance_to(b) / step);
        // The clamp comes before the cast because an int cannot hold every double. Coinciding
        // points give 0 steps, raised to 1, so they are kept; a step of 0 gives no finite count
        // and leaves the section whole.
        int n = std::isfinite(steps) ? static_cast<int>(std::clamp(steps, 1.0, MAX_STEPS)) : 1;
        // Only the start of each piece is added, so joints are not doubled: 50 pixels at step 20
        // give points at 0, 1/3 and 2/3.
        for (int j = 0; j < n; ++j) out.push_back(a + (b - a) * (static_cast<double>(j) / n));
    }
    out.push_back(points.back());
    return out;
}

std::vector<Vec2> shift_points(std::span<const Vec2> points, double shift) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 d = direction_at(points, i);
        // Going right, d = (1, 0) and outward = (0, -1), so a shift of 8 moves the point 8 pixels
        // down. A zero direction moves nothing.
        Vec2 outward{d.y, -d.x};
        out.push_back(points[i] - outward * shift);
    }
    return out;
}

double surface_shift(double picture_height, std::optional<double> surface_row, double scale) {
    double s = surface_row.value_or(picture_height / 2);
    // With height 100, row 30 and scale 0.4 the shift is 8; a row below the middle gives a
    // negative shift, which moves the band outward.
    return (picture_height / 2 - s) * scale;
}

std::vector<std::pair<double, double>> width_keys_both_ends() {
    return {{0.0, 0.0}, {0.12, 1.0}, {0.88, 1.0}, {1.0, 0.0}};
}

double fade_part(double line_length) {
    // A line of 300 gives 0.2, one of 50 is held at 0.6. Staying below 1 keeps the stops of
    // fade_stops in rising order.
    return std::clamp(FADE_PIXELS / std::max(line_length, 1.0), 0.02, 0.6);
}

std::vector<std::pair<double, double>> fade_stops(std::string_view taper, double line_length) {
    double part = fade_part(line_length);
    if (taper == "ende") return {{0.0, 1.0}, {1.0 - part, 1.0}, {1.0, 0.0}};
    return {{0.0, 0.0}, {part, 1.0}, {1.0, 1.0}};
}

Vec2 grass_end_corner(std::string_view side, double edge_x, double ground_y, double width,
                      double surface) {
    // With the edge at 500 and a width of 80, "links" starts at 488 and "rechts" at 432, ending at
    // 512.
    double x = side == "links" ? edge_x - GRAS_UEBERSTAND : edge_x - width + GRAS_UEBERSTAND;
    return {x, ground_y - surface};
}

std::vector<Vec2> beach_contour(const Strand& s) {
    // Must come before the comparisons: NaN makes them all false and would also break the sort
    // below.
    for (double v : {s.from_x, s.to_x, s.hoehe, s.laenge, s.neigung, s.levelende})
        if (!std::isfinite(v)) return {};
    if (s.to_x < s.from_x) return {};
    bool left = s.from_x > 0;
    bool right = s.to_x < s.levelende;
    double reach = std::max(s.laenge, 0.0);
    double mid = (s.from_x + s.to_x) / 2;

    std::vector<double> xs;
    if (left) {
        xs.push_back(s.from_x - reach);
        for (int k = 4; k >= -4; --k) xs.push_back(s.from_x - k * RUNDUNG / 4);
    } else {
        xs.push_back(s.from_x);
    }
    if (right) {
        for (int k = -4; k <= 4; ++k) xs.push_back(s.to_x + k * RUNDUNG / 4);
        xs.push_back(s.to_x + reach);
    } else {
        xs.push_back(s.to_x);
    }
    // On a segment 50 wide the round-offs overlap; the extra point at 25 is where top() changes
    // from the left profile to the right one.
    if (left && right && s.to_x - s.from_x < 2 * RUNDUNG) xs.push_back(mid);

    double first = left ? s.from_x - reach : s.from_x;
    double last = right ? s.to_x + reach : s.to_x;
    // With laenge 25 the points 40 and 30 pixels outside the end go, and the slope stops on the
    // round-off.
    std::erase_if(xs, [&](double x) { return x < first || x > last; });
    std::sort(xs.begin(), xs.end());
    // A laenge of 40, for example, puts the end of the slope on the outermost round-off point.
    xs.erase(std::unique(xs.begin(), xs.end(), [](double a, double b) { return b - a < 1e-9; }),
             xs.end());

    auto top = [&](double x) {
        if (left && (!right || x < mid)) return end_profile(s, s.from_x - x);
        if (right) return end_profile(s, x - s.to_x);
        return s.hoehe;
    };
    std::vector<Vec2> contour;
    for (double x : xs) contour.push_back({x, top(x)});
    return contour;
}

std::vector<Vec2> beach_outline(std::span<const Vec2> contour) {
    if (contour.empty()) return {};
    std::vector<Vec2> outline(contour.begin(), contour.end());
    outline.push_back({contour.back().x, SAND_UNTEN});
    outline.push_back({contour.front().x, SAND_UNTEN});
    return outline;
}

std::vector<engine::PolygonArea> cut_by_beaches(const engine::Rect2& rect,
                                                std::span<const std::vector<Vec2>> beaches) {
    if (!rect.has_area()) return {};
    std::vector<engine::PolygonArea> parts{
        {{rect.position, {rect.right(), rect.top()}, rect.end(), {rect.left(), rect.bottom()}},
         {}}};
    for (const auto& beach : beaches) {
        if (beach.empty()) continue;
        auto [lo, hi] = std::minmax_element(beach.begin(), beach.end(),
                                            [](Vec2 a, Vec2 b) { return a.x < b.x; });
        if (lo->x >= rect.right() || hi->x <= rect.left()) continue;
        std::vector<engine::PolygonArea> next;
        for (const auto& part : parts) {
            auto cut = engine::polygon_difference(part, beach);
            // No result means the cut failed, and the part stays whole; an empty result means the
            // beach covers the part, which then disappears.
            if (!cut) {
                engine::log_once("gelaende", "beach outline with unusable points not cut");
                next.push_back(part);
                continue;
            }
            next.insert(next.end(), cut->begin(), cut->end());
        }
        parts = std::move(next);
    }
    return parts;
}

}  // namespace gelaende_form
