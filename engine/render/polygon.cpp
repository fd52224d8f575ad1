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
    Triangulation tri = triangulate(outlines);
    if (tri.indices.empty()) return;

    bool textured = texture_ && texture_->width() > 0 && texture_->height() > 0;
    bool given_uvs = textured && uvs_.size() == points_.size();
    Vec2 ts = textured ? texture_->size() : Vec2{1, 1};
    auto n = static_cast<uint32_t>(points_.size());
    bool per_vertex = vertex_colors_.size() == points_.size();
    auto color_at = [&](uint32_t i) {
        return per_vertex && i < n ? vertex_colors_[i] * color_ : color_;
    };
    auto uv_at = [&](uint32_t i, Vec2 p) {
        if (given_uvs && i < n) return uvs_[i] / ts;
        return (p / texture_scale_ + texture_offset_) / ts;
    };

    auto wrap = !textured || (given_uvs && !repeat_) ? detail::Wrap::Clamp : detail::Wrap::Repeat;
    uint32_t base = canvas.begin(textured ? texture_ : nullptr, wrap);
    for (uint32_t k = 0; k < tri.points.size(); ++k) {
        Vec2 p = tri.points[k];
        Color c{0, 0, 0, 0};
        Vec2 uv;
        if (k < tri.points.size() - tri.mixes.size()) {
            c = color_at(k);
            uv = uv_at(k, p);
        } else {
            const auto& mix = tri.mixes[k - (tri.points.size() - tri.mixes.size())];
            for (int j = 0; j < 4; ++j) {
                if (mix.weight[j] <= 0) continue;
                c = c + color_at(mix.from[j]) * mix.weight[j];
                uv += uv_at(mix.from[j], tri.points[mix.from[j]]) * mix.weight[j];
            }
        }
        canvas.vertex(p, uv, c, uv);
    }
    for (size_t i = 0; i < tri.indices.size(); i += 3)
        canvas.triangle(base + tri.indices[i], base + tri.indices[i + 1],
                        base + tri.indices[i + 2]);
}

}  // namespace engine
