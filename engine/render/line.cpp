/*
 * Turns the line's settings into a `StrokeStyle` and strokes the points with it.
 */
#include "engine/render/line.h"

namespace engine {

void Line::draw(Canvas& canvas) {
    StrokeStyle style;
    style.width = width_;
    style.color = color_;
    style.joint = joint_;
    style.cap = cap_;
    style.closed = closed_;
    style.antialiased = antialiased_;
    style.texture = texture_;
    // Empty ramps leave their callbacks unset. The lambdas capture `this`, so they must not
    // outlive the line.
    if (!width_curve_.empty())
        style.width_curve = [this](double t) { return width_curve_.sample(t); };
    if (!gradient_.empty()) style.gradient = [this](double t) { return gradient_.sample(t); };
    if (texture_ && texture_mode_ == TextureMode::Stretch) style.stretch_texture = true;
    canvas.draw_stroke(points_, style);
}

}  // namespace engine
