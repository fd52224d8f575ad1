#pragma once

#include <utility>
#include <vector>

#include "scripts/gelaende.h"

// The level framework's terrain build, for the drawer's tests and benchmarks.
namespace gelaende_test {

using engine::Vec2;

inline constexpr double GROUND_Y = 600;
inline constexpr double GROUND_BOTTOM = 1020;

// The framework's terrain build: per segment its earth and bank bands, then the grass bands,
// then the grass ends. Returns the grass runs.
inline std::vector<std::vector<Vec2>> baue_gelaende(
    Gelaende& g, const std::vector<std::pair<double, double>>& segments, double level_end) {
    std::vector<std::vector<Vec2>> runs;
    for (auto [a, b] : segments) {
        bool left = a > 0, right = b < level_end;
        runs.push_back({{left ? a + 250 : a, GROUND_Y}, {right ? b - 250 : b, GROUND_Y}});
        std::vector<Vec2> outline;
        if (left)
            outline = {{a + 18, GROUND_BOTTOM}, {a, GROUND_Y + 40}};
        else
            outline = {{a, GROUND_BOTTOM}};
        outline.push_back({left ? a + 34 : a, GROUND_Y});
        outline.push_back({right ? b - 34 : b, GROUND_Y});
        if (right) {
            outline.push_back({b, GROUND_Y + 40});
            outline.push_back({b - 18, GROUND_BOTTOM});
        } else {
            outline.push_back({b, GROUND_BOTTOM});
        }
        g.add_area(outline);
        if (left)
            g.add_band("kante", std::vector<Vec2>{{a + 18, GROUND_BOTTOM}, {a, GROUND_Y + 50}});
        if (right)
            g.add_band("kante", std::vector<Vec2>{{b, GROUND_Y + 50}, {b - 18, GROUND_BOTTOM}});
    }
    for (const auto& run : runs) g.add_band("gras", run);
    for (auto [a, b] : segments) {
        if (a > 0) g.add_grass_end("links", a, GROUND_Y);
        if (b < level_end) g.add_grass_end("rechts", b, GROUND_Y);
    }
    return runs;
}

}  // namespace gelaende_test
