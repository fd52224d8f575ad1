#pragma once

#include <utility>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// A curve of factors over 0..1 through keys (t, value), eased between neighbouring keys with
/// zero slopes (smoothstep); flat beyond the first and last key. Empty means 1 everywhere.
struct Curve {
    std::vector<std::pair<double, double>> keys;
    double sample(double t) const;
    bool empty() const { return keys.empty(); }
};

/// Colour stops (offset 0..1, colour) mixed linearly; flat beyond the ends. Empty means white.
struct Gradient {
    std::vector<std::pair<double, Color>> stops;
    Color sample(double t) const;
    bool empty() const { return stops.empty(); }
};

}  // namespace engine
