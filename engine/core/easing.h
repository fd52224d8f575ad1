#pragma once

namespace engine {

enum class Trans { Linear, Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Ease { In, Out, InOut, OutIn };

/// The eased fraction for a linear fraction t in 0..1; 0 maps to 0 and 1 to 1 for every curve
/// (elastic and back overshoot in between).
double ease(Trans trans, Ease ease, double t);

}  // namespace engine
