/*
 * Checks polygon_difference by counts and areas instead of exact corners, so the order and winding
 * of the resulting rings do not matter. The area helpers subtract holes from outlines, and rect
 * supplies subjects and cuts. The answer has two levels: no value means that the coordinates were
 * unusable, while an empty list means that nothing is left.
 */
#include "engine/math/clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

double area(const std::vector<Vec2>& outline) {
    double twice = 0.0;
    // Shoelace sum: for rect(0, 0, 100, 50) the crosses are 0, 5000, 5000 and 0, so the area is
    // 10000 / 2 = 5000. The modulo closes the ring, and an empty outline never enters the loop and
    // gives 0.
    for (size_t i = 0; i < outline.size(); ++i)
        twice += outline[i].cross(outline[(i + 1) % outline.size()]);
    return std::abs(twice) / 2.0;
}

double area(const PolygonArea& a) {
    double total = area(a.outline);
    for (const auto& hole : a.holes) total -= area(hole);
    return total;
}

std::vector<Vec2> rect(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

struct Case {
    std::string name;
    std::vector<Vec2> cut;
    size_t parts;
    size_t holes;  // over all parts
    double area;
};

TEST(PolygonDifference, CutsSplitsAndPunchesHoles) {
    const PolygonArea water{rect(0, 0, 100, 50), {}};
    // The water covers 5000. The band from x 40 to 60 takes 20 * 50 = 1000, the inner square 20 *
    // 20 = 400.
    const std::vector<Case> cases = {
        {"outside", rect(200, 0, 300, 50), 1, 0, 5000},
        {"touching edge only", rect(100, 0, 150, 50), 1, 0, 5000},
        {"right half", rect(50, -10, 150, 60), 1, 0, 2500},
        {"middle band splits", rect(40, -10, 60, 60), 2, 0, 4000},
        {"inside punches a hole", rect(40, 10, 60, 30), 1, 1, 4600},
        {"covers all", rect(-10, -10, 110, 60), 0, 0, 0},
        // The odd rule would keep what is wound around twice.
        {"band wound twice",
         {{40, -10}, {60, -10}, {60, 60}, {40, 60}, {40, -10}, {60, -10}, {60, 60}, {40, 60}},
         2,
         0,
         4000},
        {"too few points", {{10, 10}, {20, 20}}, 1, 0, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parts = polygon_difference(water, c.cut);
        ASSERT_TRUE(parts.has_value());
        ASSERT_EQ(parts->size(), c.parts);
        size_t holes = 0;
        double total = 0;
        for (const auto& p : *parts) {
            holes += p.holes.size();
            total += area(p);
        }
        EXPECT_EQ(holes, c.holes);
        EXPECT_NEAR(total, c.area, 0.01);
    }
}

TEST(PolygonDifference, KeepsSubjectHolesAndCutsThemAgain) {
    PolygonArea holed{rect(0, 0, 100, 100), {rect(10, 10, 30, 30)}};
    auto parts = polygon_difference(holed, rect(50, -10, 110, 110));
    ASSERT_TRUE(parts.has_value());
    ASSERT_EQ(parts->size(), 1u);
    EXPECT_EQ((*parts)[0].holes.size(), 1u);
    // The hole ends at x 30, left of the cut at 50, so it must survive whole: 50 * 100 minus 20 *
    // 20.
    EXPECT_NEAR(area((*parts)[0]), 5000 - 400, 0.01);
}

TEST(PolygonDifference, RejectsUnusableCoordinates) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    PolygonArea water{rect(0, 0, 100, 50), {}};
    std::vector<Vec2> bad{{0, 0}, {nan, 5}, {10, 10}};
    EXPECT_FALSE(polygon_difference(water, bad).has_value());
    EXPECT_FALSE(polygon_difference(water, rect(0, 0, 1e10, 5)).has_value());
    // A subject of two points encloses nothing, which counts as an empty result and not as a
    // refusal.
    auto none = polygon_difference(PolygonArea{{{0, 0}, {1, 1}}, {}}, rect(0, 0, 5, 5));
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
}

}  // namespace
}  // namespace engine
