/*
 * Triangulates the outline with its holes and passes the canvas a colour and a texture coordinate
 * for each vertex.
 */
#include "engine/render/polygon.h"

#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/render/triangulate.h"

namespace engine {

void Polygon::draw(Canvas& canvas) {
    if (points_.size() < 3) {
        if (!points_.empty()) log_once("render", "polygon with fewer than 3 points");
        return;
    }
    std::vector<std::vector<Vec2>> outlines{points_};
    outlines.insert(outlines.end(), holes_.begin(), holes_.end());
    bool textured = texture_ && texture_->width() > 0 && texture_->height() > 0;
    // Coordinates count only when there is one per outline point; otherwise they are derived from
    // positions.
    bool given_uvs = textured && uvs_.size() == points_.size();
    Vec2 ts = textured ? texture_->size() : Vec2{1, 1};
    size_t n = points_.size();
    bool per_vertex = vertex_colors_.size() == n;
    auto wrap = !textured || (given_uvs && !repeat_) ? detail::Wrap::Clamp : detail::Wrap::Repeat;
    canvas.draw_triangulation(
        triangulate(outlines), textured ? texture_ : nullptr, wrap,
        [&](uint32_t i) { return per_vertex && i < n ? vertex_colors_[i] * color_ : color_; },
        [&](uint32_t i, Vec2 p) {
            if (given_uvs && i < n) return uvs_[i] / ts;
            // At scale 0.4, x = 40 is texture pixel 100, or 0.5 across a 200 px texture.
            return (p / texture_scale_ + texture_offset_) / ts;
        });
}

}  // namespace engine
