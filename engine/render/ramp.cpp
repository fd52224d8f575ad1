/*
 * Finds the two stops around t and blends them, with easing for curves and linearly for gradients.
 */
#include "engine/render/ramp.h"

#include <algorithm>

namespace engine {

namespace {
// Needs at least one stop, in ascending order. Two stops at 0.5 make a hard step: t = 0.5 gives
// the first, anything above starts from the second.
template <class Stops, class Mix>
auto sample_stops(const Stops& stops, double t, Mix mix) {
    if (t <= stops.front().first) return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t > stops[i].first) continue;
        double span = stops[i].first - stops[i - 1].first;
        double f = span > 0 ? (t - stops[i - 1].first) / span : 1.0;
        return mix(stops[i - 1].second, stops[i].second, f);
    }
    return stops.back().second;
}
}  // namespace

double Curve::sample(double t) const {
    if (keys.empty()) return 1.0;
    return sample_stops(keys, t, [](double a, double b, double f) {
        // Easing turns f = 0.25 into 0.15625, while 0.5 stays 0.5.
        double s = f * f * (3 - 2 * f);
        return a + (b - a) * s;
    });
}

Color Gradient::sample(double t) const {
    if (stops.empty()) return {1, 1, 1, 1};
    return sample_stops(
        stops, t, [](Color a, Color b, double f) { return a.lerp(b, static_cast<float>(f)); });
}

}  // namespace engine
