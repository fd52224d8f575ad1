/*
 * Maps a linear fraction onto an easing curve. ease_in holds one formula per curve, and ease()
 * clamps the input, then mirrors or joins halves of that formula for the other forms.
 */
#include "engine/core/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kBack = 1.70158;

// Four arcs of one parabola, each shifted so that neighbours meet at 1: at t = 1 / 2.75 the first
// gives 1 and the second 0.25 + 0.75.
double bounce_out(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

// Each curve as its "in" form; out, in-out and out-in follow from it.
double ease_in(Trans trans, double t) {
    using std::numbers::pi;
    switch (trans) {
        case Trans::Linear: return t;
        case Trans::Sine: return 1 - std::cos(t * pi / 2);
        case Trans::Quad: return t * t;
        case Trans::Cubic: return t * t * t;
        case Trans::Quart: return t * t * t * t;
        case Trans::Quint: return t * t * t * t * t;
        case Trans::Expo: return t <= 0 ? 0 : std::pow(2.0, 10 * (t - 1));
        case Trans::Circ: return 1 - std::sqrt(std::max(0.0, 1 - t * t));
        case Trans::Elastic: {
            // Pins the ends, as the formula would give about -0.0005 at t = 0.
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            constexpr double p = 0.3, s = p / 4;
            double u = t - 1;
            return -std::pow(2.0, 10 * u) * std::sin((u - s) * 2 * pi / p);
        }
        // Dips below 0 before it rises: t = 0.42 gives about -0.1.
        case Trans::Back: return t * t * ((kBack + 1) * t - kBack);
        case Trans::Bounce: return 1 - bounce_out(1 - t);
    }
    return t;
}

}  // namespace

double ease(Trans trans, Ease e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto in = [trans](double u) { return ease_in(trans, u); };
    auto out = [trans](double u) { return 1 - ease_in(trans, 1 - u); };
    switch (e) {
        case Ease::In: return in(t);
        case Ease::Out: return out(t);
        // Each half runs the curve at double speed and half height. Quad at 0.25 gives in(0.5) / 2
        // = 0.125, and at 0.75 it gives 0.5 + 0.75 / 2 = 0.875.
        case Ease::InOut: return t < 0.5 ? in(2 * t) / 2 : 0.5 + out(2 * t - 1) / 2;
        case Ease::OutIn: return t < 0.5 ? out(2 * t) / 2 : 0.5 + in(2 * t - 1) / 2;
    }
    return t;
}

}  // namespace engine
