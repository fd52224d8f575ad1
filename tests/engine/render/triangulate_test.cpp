/*
 * Checks triangulation by the summed area of its triangles, which leaves open how an outline is
 * cut up.
 */
#include <gtest/gtest.h>

#include "engine/render/triangulate.h"

namespace engine {
namespace {

double area(const Triangulation& t) {
    double a = 0;
    for (size_t i = 0; i < t.indices.size(); i += 3) {
        Vec2 p = t.points[t.indices[i]], q = t.points[t.indices[i + 1]],
             r = t.points[t.indices[i + 2]];
        // The absolute value makes winding irrelevant. Overlapping triangles count twice, so they
        // would miss the expected sum.
        a += std::abs((q - p).cross(r - p)) / 2;
    }
    return a;
}

TEST(Triangulate, AreasOfConcaveHoledAndCrossingOutlines) {
    std::vector<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // The hole runs in the same direction as the square, so nesting rather than winding has to
    // make it a hole: 100 - 4 = 96.
    std::vector<Vec2> hole{{2, 2}, {4, 2}, {4, 4}, {2, 4}};
    std::vector<Vec2> u_shape{{0, 0}, {3, 0}, {3, 8}, {7, 8}, {7, 0}, {10, 0}, {10, 10}, {0, 10}};
    std::vector<Vec2> bow_tie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    struct Case {
        std::vector<std::vector<Vec2>> outlines;
        double area;
    } cases[] = {
        {{square}, 100},
        {{square, hole}, 96},
        {{u_shape}, 68},
        {{bow_tie}, 50},  // crossing edges: the new point in the middle joins both halves
        {{{{0, 0}, {1, 1}}}, 0},
        {{{{0, 0}, {5, 0}, {10, 0}}}, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(area(triangulate(c.outlines)), c.area, 1e-6);
    EXPECT_EQ(triangulate(bow_tie).mixes.size(), 1u);
}

}  // namespace
}  // namespace engine
