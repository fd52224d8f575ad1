#pragma once

#include <vector>

#include "engine/render/node2d.h"
#include "engine/render/texture.h"

namespace engine {

/// A filled polygon: concave outlines and holes are triangulated whenever the outline changes.
/// Filled with a colour, per-vertex colours and/or a texture: with texture coordinates (`uvs`,
/// texture pixels, one per point) or, without them, repeating from the local origin.
class Polygon : public Node2D {
  public:
    Polygon() = default;
    explicit Polygon(std::vector<Vec2> points, Color color = {})
        : points_(std::move(points)), color_(color) {}

    const std::vector<Vec2>& polygon() const { return points_; }
    void set_polygon(std::vector<Vec2> points) {
        points_ = std::move(points);
        queue_redraw();
    }
    /// Outlines cut out of the polygon.
    const std::vector<std::vector<Vec2>>& holes() const { return holes_; }
    void set_holes(std::vector<std::vector<Vec2>> holes) {
        holes_ = std::move(holes);
        queue_redraw();
    }
    Color color() const { return color_; }
    void set_color(Color c) {
        color_ = c;
        queue_redraw();
    }
    /// One colour per point (multiplied with `color`), or empty.
    void set_vertex_colors(std::vector<Color> colors) {
        vertex_colors_ = std::move(colors);
        queue_redraw();
    }

    const TextureRef& texture() const { return texture_; }
    void set_texture(TextureRef t) {
        texture_ = std::move(t);
        queue_redraw();
    }
    /// Texture coordinates in texture pixels, one per point; empty repeats from the origin.
    void set_uvs(std::vector<Vec2> uvs) {
        uvs_ = std::move(uvs);
        queue_redraw();
    }
    /// Local pixels per texture pixel when repeating from the origin (0.4 draws at 40 %).
    void set_texture_scale(Vec2 s) {
        texture_scale_ = s;
        queue_redraw();
    }
    Vec2 texture_scale() const { return texture_scale_; }
    /// A shift of the repeating texture, in texture pixels.
    void set_texture_offset(Vec2 o) {
        texture_offset_ = o;
        queue_redraw();
    }
    Vec2 texture_offset() const { return texture_offset_; }
    /// Tiles the texture also when `uvs` are given.
    void set_texture_repeat(bool r) {
        repeat_ = r;
        queue_redraw();
    }

    void draw(Canvas& canvas) override;

  private:
    std::vector<Vec2> points_;
    std::vector<std::vector<Vec2>> holes_;
    std::vector<Color> vertex_colors_;
    std::vector<Vec2> uvs_;
    TextureRef texture_;
    Color color_{1, 1, 1, 1};
    Vec2 texture_scale_{1, 1};
    Vec2 texture_offset_;
    bool repeat_ = false;
};

}  // namespace engine
