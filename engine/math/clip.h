#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/vec2.h"

namespace engine {

/// A filled area: its outer outline and the outlines of the holes cut out of it.
struct PolygonArea {
    std::vector<Vec2> outline;
    std::vector<std::vector<Vec2>> holes;
};

/// The parts of `subject` that lie outside `cut`; cutting may split the subject into several
/// parts or leave holes in it. The subject's holes are read by the odd rule, `cut` by the non-zero
/// rule, so a self-crossing cut removes everything it winds around. A cut with fewer than three
/// points cuts nothing; a subject outline with fewer than three points has no parts. Results are
/// exact to 1/1024 pixel. Absent when a coordinate is not finite or beyond +-1e9.
std::optional<std::vector<PolygonArea>> polygon_difference(const PolygonArea& subject,
                                                           std::span<const Vec2> cut);

}  // namespace engine
