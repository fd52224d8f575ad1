/*
 * Checks the geometry behind the terrain against coordinates worked out by hand: shifting and
 * subdividing band lines, fading their ends, placing grass ends and shaping beaches. y grows
 * downward, so a larger y lies deeper. The beach steps build on one another: the contour is the
 * sand's upper line, the outline closes it downward, and water is cut against such outlines.
 * Contours are therefore compared with the round-off curve, and cuts with the straight slope
 * beyond it.
 */
#include "scripts/gelaende_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace gelaende_form {
namespace {

void expect_points(const std::vector<Vec2>& got, const std::vector<Vec2>& want, double tol = 1e-9) {
    // ASSERT_EQ leaves only this helper, not the calling test. It keeps the loop from reading past
    // the end of want.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, tol) << "point " << i;
        EXPECT_NEAR(got[i].y, want[i].y, tol) << "point " << i;
    }
}

TEST(GelaendeForm, ShiftMovesInwardAgainstTheLeftOfTravel) {
    const double r = std::sqrt(0.5);
    struct Case {
        std::string name;
        std::vector<Vec2> points;
        double shift;
        std::vector<Vec2> want;
    };
    // For a direction (dx, dy) the offset is (-dy, dx) x shift. At the corner, (1, 0) and (0, 1)
    // average to a diagonal and the offset keeps its length of 10 along it, giving about (2.93,
    // 7.07). A repeated first point takes the direction of the step after it. Where two directions
    // cancel, as at the turning point of the way back, the arriving one counts. Without any
    // direction the points stay put.
    const std::vector<Case> cases = {
        {"centred band stays on its line", {{0, 600}, {100, 600}}, 0, {{0, 600}, {100, 600}}},
        {"left to right: down into the ground", {{0, 600}, {100, 600}}, 8, {{0, 608}, {100, 608}}},
        {"right to left: upside down", {{100, 600}, {0, 600}}, 8, {{100, 592}, {0, 592}}},
        {"up a left bank: into the ground on the right", {{0, 100}, {0, 0}}, 5, {{5, 100}, {5, 0}}},
        {"corner takes the mean direction",
         {{0, 0}, {10, 0}, {10, 10}},
         10,
         {{0, 10}, {10 - 10 * r, 10 * r}, {0, 10}}},
        {"repeated first point", {{0, 0}, {0, 0}, {50, 0}}, 4, {{0, 4}, {0, 4}, {50, 4}}},
        {"there and back again", {{0, 0}, {50, 0}, {0, 0}}, 4, {{0, 4}, {50, 4}, {0, -4}}},
        {"single point", {{3, 4}}, 4, {{3, 4}}},
        {"no length", {{3, 4}, {3, 4}}, 4, {{3, 4}, {3, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_points(shift_points(c.points, c.shift), c.want);
    }
}

TEST(GelaendeForm, SurfaceShiftFromTheSurfaceRow) {
    // The shift is (height / 2 - surface row) x scale, the way from the picture's middle to its
    // surface: (60 - 40) x 0.4 = 8 and (50 - 80) x 0.4 = -12. Without a row nothing shifts.
    EXPECT_DOUBLE_EQ(surface_shift(180, 90, 0.4), 0);
    EXPECT_DOUBLE_EQ(surface_shift(120, std::nullopt, 0.4), 0);
    EXPECT_DOUBLE_EQ(surface_shift(120, 40, 0.4), 8);
    EXPECT_DOUBLE_EQ(surface_shift(100, 80, 0.4), -12);
}

TEST(GelaendeForm, DensifyKeepsTheShapeInStepsOfAtMostTwenty) {
    // 50 px need three steps, as two would be 25 px long; 20 px fit in one.
    expect_points(densify(std::vector<Vec2>{{0, 0}, {50, 0}, {50, 20}}),
                  {{0, 0}, {50.0 / 3, 0}, {100.0 / 3, 0}, {50, 0}, {50, 20}});
    expect_points(densify(std::vector<Vec2>{{0, 0}, {0, 0}, {10, 0}}), {{0, 0}, {0, 0}, {10, 0}});
    expect_points(densify(std::vector<Vec2>{{7, 7}}), {{7, 7}});
    // Steps of 20 would make 5e10 points here, so the count stops at 100000 steps. At 1e300, whose
    // square overflows a double, just the two given points come back.
    EXPECT_EQ(densify(std::vector<Vec2>{{0, 0}, {1e12, 0}}).size(), 100001u);
    EXPECT_EQ(densify(std::vector<Vec2>{{0, 0}, {1e300, 1e300}}).size(), 2u);
    EXPECT_TRUE(densify(std::vector<Vec2>{}).empty());
}

TEST(GelaendeForm, FadeIsSixtyPixelsWithinTwoAndSixtyPercent) {
    struct Case {
        double length, part;
    };
    // The part is 60 / length held between 0.02 and 0.6: 60 / 1000 = 0.06, while 60 / 99 is cut to
    // 0.6 and 60 / 4000 = 0.015 is raised to 0.02. Length 0 takes the upper limit.
    for (Case c : {Case{0, 0.6}, Case{50, 0.6}, Case{99, 0.6}, Case{100, 0.6}, Case{1000, 0.06},
                   Case{3000, 0.02}, Case{4000, 0.02}}) {
        SCOPED_TRACE(c.length);
        EXPECT_NEAR(fade_part(c.length), c.part, 1e-12);
    }
    using Stops = std::vector<std::pair<double, double>>;
    EXPECT_EQ(fade_stops("ende", 1000), (Stops{{0, 1}, {1 - 0.06, 1}, {1, 0}}));
    EXPECT_EQ(fade_stops("anfang", 1000), (Stops{{0, 0}, {0.06, 1}, {1, 1}}));
    // A name that is neither end is treated like anfang.
    EXPECT_EQ(fade_stops("irgendwas", 50), (Stops{{0, 0}, {0.6, 1}, {1, 1}}));
}

TEST(GelaendeForm, GrassEndsReachTwelvePixelsBeyondTheEdge) {
    Vec2 links = grass_end_corner("links", 500, 600, 288, 40);
    EXPECT_DOUBLE_EQ(links.x, 488);
    EXPECT_DOUBLE_EQ(links.y, 560);
    // The corner is the picture's left one, so on this side the width comes off: 800 + 12 - 288 =
    // 524.
    Vec2 rechts = grass_end_corner("rechts", 800, 600, 288, 40);
    EXPECT_DOUBLE_EQ(rechts.x + 288, 812);
    EXPECT_DOUBLE_EQ(rechts.y, 560);
}

// Height of the round-off at a px outside a beach end, negative a being inside. The parabola is
// level at a = -40, where it equals hoehe. At a = 40 it has dropped 40 x neigung and its tilt is 2
// x 80 / 160 = 1 times neigung, so it runs into the straight slope without a kink.
double p(double hoehe, double neigung, double a) {
    return hoehe + neigung * (a + 40) * (a + 40) / 160;
}

TEST(GelaendeForm, BeachContourOfInnerAndOuterEnds) {
    // An inner end on both sides: slope end, nine round-off points, the same on the right.
    auto c = beach_contour({.from_x = 1000,
                            .to_x = 2000,
                            .hoehe = 600,
                            .laenge = 100,
                            .neigung = 0.5,
                            .levelende = 5000});
    ASSERT_EQ(c.size(), 20u);
    EXPECT_EQ(c[0], (Vec2{900, 650}));
    for (int i = 0; i < 9; ++i) {
        // On the left the points run from 40 px outside to 40 px inside; on the right the inside
        // comes first, hence -a there.
        double a = 40 - 10 * i;
        EXPECT_EQ(c[1 + i], (Vec2{1000 - a, p(600, 0.5, a)}));
        EXPECT_EQ(c[10 + i], (Vec2{2000 - a, p(600, 0.5, -a)}));
    }
    EXPECT_DOUBLE_EQ(c[5].y, 605);       // 10 x neigung lower at the end itself
    EXPECT_EQ(c[9], (Vec2{1040, 600}));  // flat from 40 px inside
    EXPECT_EQ(c[19], (Vec2{2100, 650}));

    // From x 0 to the level's end: flat, only the two end points.
    auto flat = beach_contour({.from_x = 0,
                               .to_x = 5000,
                               .hoehe = 600,
                               .laenge = 538.46,
                               .neigung = 0.26,
                               .levelende = 5000});
    // An end at x 0 or at levelende is the level's border and gets no slope, even with laenge and
    // neigung set.
    EXPECT_EQ(flat, (std::vector<Vec2>{{0, 600}, {5000, 600}}));

    // Only a right slope.
    auto right = beach_contour({.from_x = -200,
                                .to_x = 1500,
                                .hoehe = 600,
                                .laenge = 80,
                                .neigung = 0.25,
                                .levelende = 5000});
    // One flat left end, nine round-off points and the slope's end at (1500 + 80, 600 + 80 x
    // 0.25).
    ASSERT_EQ(right.size(), 11u);
    EXPECT_EQ(right.front(), (Vec2{-200, 600}));
    EXPECT_EQ(right.back(), (Vec2{1580, 620}));
}

TEST(GelaendeForm, ShortBeachesStayCleanContours) {
    struct Case {
        std::string name;
        Strand strand;
        size_t points;
    };
    // Round-off points lie 10 px apart and stop at the segment's middle if both sides slope. For
    // 50 px that is 40 to -20 on each side, 7 points, plus the shared middle and two slope ends:
    // 17. A 20 px slope starts the curve at 20, leaving 7 points a side and no separate slope end.
    // A negative length counts as 0, which leaves 0 to -40, 5 a side.
    const std::vector<Case> cases = {
        {"segment of 50 px with two slopes", {100, 150, 600, 200, 0.3, 5000}, 17},
        {"segment of 0 px", {100, 100, 600, 200, 0.3, 5000}, 11},
        {"slope shorter than the round-off", {1000, 2000, 600, 20, 0.3, 5000}, 14},
        {"negative slope length", {1000, 2000, 600, -5, 0.3, 5000}, 10},
        {"segment of 20 px ending at the level end", {100, 120, 600, 200, 0.3, 120}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto contour = beach_contour(c.strand);
        EXPECT_EQ(contour.size(), c.points);
        // Strictly rising x rules out doubled points where round-offs, slope ends and segment ends
        // coincide.
        for (size_t i = 1; i < contour.size(); ++i) EXPECT_LT(contour[i - 1].x, contour[i].x);
        for (Vec2 q : contour) EXPECT_TRUE(q.is_finite());
    }
    // Both round-offs of a short segment meet in its middle, at the height of each.
    auto hump = beach_contour({100, 150, 600, 200, 0.3, 5000});
    auto mid = std::find_if(hump.begin(), hump.end(), [](Vec2 q) { return q.x == 125; });
    ASSERT_NE(mid, hump.end());
    // The middle is 25 px inside both ends: 600 + 0.3 x 15 x 15 / 160 = 600.421875.
    EXPECT_DOUBLE_EQ(mid->y, p(600, 0.3, -25));
    // A slope shorter than the round-off ends on it.
    auto short_slope = beach_contour({1000, 2000, 600, 20, 0.3, 5000});
    // The curve is at 606.75 there, while the straight slope would be at 606.
    EXPECT_EQ(short_slope.front(), (Vec2{980, p(600, 0.3, 20)}));
}

TEST(GelaendeForm, BeachContourRefusesBadInput) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(beach_contour({2000, 1000, 600, 100, 0.3, 5000}).empty());
    EXPECT_TRUE(beach_contour({1000, 2000, nan, 100, 0.3, 5000}).empty());
    EXPECT_TRUE(beach_outline({}).empty());
    // The outline goes down at the last point's x and back at the first one's, both at y 1101.
    EXPECT_EQ(beach_outline(std::vector<Vec2>{{10, 600}, {50, 610}}),
              (std::vector<Vec2>{{10, 600}, {50, 610}, {50, 1101}, {10, 1101}}));
}

struct Span {
    double left, right;
};

// The x range of each part, sorted.
std::vector<Span> spans(const std::vector<engine::PolygonArea>& parts) {
    std::vector<Span> out;
    for (const auto& part : parts) {
        // Starts reversed and far out, so the first point replaces both limits.
        Span s{1e18, -1e18};
        for (Vec2 q : part.outline) s = {std::min(s.left, q.x), std::max(s.right, q.x)};
        out.push_back(s);
    }
    // Sorting lets the tests index parts from left to right whatever order the cut returns them
    // in.
    std::sort(out.begin(), out.end(), [](Span a, Span b) { return a.left < b.left; });
    return out;
}

TEST(GelaendeForm, WaterEndsWhereTheSandBegins) {
    // A bay beach from 2400 to 2800 whose slopes fall at 0.26 per pixel.
    auto bay = beach_outline(beach_contour({2400, 2800, 600, 615, 0.26, 6400}));
    // The slopes are 615 px long and end at y 759.9, so the rows 628, 686 and 688 used below all
    // meet their straight part.
    const std::vector<std::vector<Vec2>> beaches{bay};
    // Where the left slope passes a row y: 600 + a x 0.26 = y, a beyond the round-off.
    auto slope_x = [](double y) { return 2400 - (y - 600) / 0.26; };

    // Surface strip and deep water alike reach the slope at their top row.
    auto surface_parts = cut_by_beaches({860, 628, 2290 - 860 + 400, 60}, beaches);
    auto surface = spans(surface_parts);
    ASSERT_EQ(surface.size(), 1u);
    EXPECT_DOUBLE_EQ(surface[0].left, 860);
    EXPECT_NEAR(surface[0].right, slope_x(628), 0.01);
    // The strip reaches furthest at its top row, to 2400 - 28 / 0.26 = 2292.3, but only to 2061.5
    // at its foot. A corner there shows that the cut follows the slope and is not vertical.
    bool foot_on_slope = false;
    for (Vec2 q : surface_parts[0].outline)
        foot_on_slope |= std::abs(q.y - 688) < 0.01 && std::abs(q.x - slope_x(688)) < 0.01;
    EXPECT_TRUE(foot_on_slope);

    // This water ends at y 1100, just above the outline's foot at 1101, so no strip of it is left
    // under the sand.
    auto deep = spans(cut_by_beaches({860, 686, 1430 + 400, 1100 - 686}, beaches));
    ASSERT_EQ(deep.size(), 1u);
    EXPECT_NEAR(deep[0].right, slope_x(686), 0.01);

    // Over the whole beach, the water splits in two.
    auto both = spans(cut_by_beaches({1000, 628, 3200, 60}, beaches));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NEAR(both[0].right, slope_x(628), 0.01);
    // The right slope mirrors the left one: 2800 + 107.7 = 2907.7.
    EXPECT_NEAR(both[1].left, 2800 + (2400 - slope_x(628)), 0.01);
    EXPECT_DOUBLE_EQ(both[1].right, 4200);

    // A beach wholly outside the water's range cuts nothing.
    auto apart = cut_by_beaches({4000, 628, 1000, 60}, beaches);
    // The sand spans x 1785 to 3415 and this water starts at 4000, so it keeps its four corners.
    ASSERT_EQ(apart.size(), 1u);
    EXPECT_EQ(apart[0].outline.size(), 4u);
    // Water without width gives no part at all, not an empty one.
    EXPECT_TRUE(cut_by_beaches({10, 10, 0, 50}, beaches).empty());
}

}  // namespace
}  // namespace gelaende_form
