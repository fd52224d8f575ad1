#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vec2.h"

namespace engine {

/// Triangles covering a polygon given as outlines (the first the outside, further ones holes;
/// any nesting, filled by the odd rule). Concave, holed and self-intersecting outlines work.
struct Triangulation {
    /// Output vertex k < input count is input point k; later ones are new points where edges
    /// cross, each a weighted mix of up to four input points (for colours and texture coords).
    struct Mix {
        std::array<uint32_t, 4> from{};
        std::array<float, 4> weight{};
    };
    std::vector<Vec2> points;
    std::vector<Mix> mixes;
    std::vector<uint32_t> indices;
};

/// Triangulates; outlines with fewer than three points are skipped and points that are not
/// finite make the whole result empty.
Triangulation triangulate(std::span<const std::vector<Vec2>> outlines);
/// The same for one outline.
Triangulation triangulate(std::span<const Vec2> outline);

}  // namespace engine
