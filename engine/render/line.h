#pragma once

#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/node2d.h"
#include "engine/render/ramp.h"

namespace engine {

/// A band along a polyline: width, a width profile along the length, a colour gradient along
/// the length, round or sharp joints, round caps, and a texture tiled along the length (or
/// stretched over it once).
class Line : public Node2D {
  public:
    enum class TextureMode { Tile, Stretch };

    Line() = default;
    explicit Line(std::vector<Vec2> points, double width = 10.0)
        : points_(std::move(points)), width_(width) {}

    const std::vector<Vec2>& points() const { return points_; }
    void set_points(std::vector<Vec2> points) {
        points_ = std::move(points);
        queue_redraw();
    }
    void add_point(Vec2 p) {
        points_.push_back(p);
        queue_redraw();
    }
    double width() const { return width_; }
    void set_width(double w) {
        width_ = w;
        queue_redraw();
    }
    /// Width factors over the fraction of the length.
    const Curve& width_curve() const { return width_curve_; }
    void set_width_curve(Curve c) {
        width_curve_ = std::move(c);
        queue_redraw();
    }
    /// Colours over the fraction of the length (multiplied with the default colour).
    const Gradient& gradient() const { return gradient_; }
    void set_gradient(Gradient g) {
        gradient_ = std::move(g);
        queue_redraw();
    }
    Color default_color() const { return color_; }
    void set_default_color(Color c) {
        color_ = c;
        queue_redraw();
    }
    const TextureRef& texture() const { return texture_; }
    void set_texture(TextureRef t) {
        texture_ = std::move(t);
        queue_redraw();
    }
    void set_texture_mode(TextureMode m) {
        texture_mode_ = m;
        queue_redraw();
    }
    void set_joint(LineJoint j) {
        joint_ = j;
        queue_redraw();
    }
    void set_cap(LineCap c) {
        cap_ = c;
        queue_redraw();
    }
    void set_closed(bool c) {
        closed_ = c;
        queue_redraw();
    }
    void set_antialiased(bool a) {
        antialiased_ = a;
        queue_redraw();
    }

    void draw(Canvas& canvas) override;

  private:
    std::vector<Vec2> points_;
    double width_ = 10.0;
    Curve width_curve_;
    Gradient gradient_;
    Color color_{1, 1, 1, 1};
    TextureRef texture_;
    TextureMode texture_mode_ = TextureMode::Tile;
    LineJoint joint_ = LineJoint::Sharp;
    LineCap cap_ = LineCap::None;
    bool closed_ = false;
    bool antialiased_ = false;
};

}  // namespace engine
