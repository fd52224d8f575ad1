/*
 * Turns drawing calls into one vertex list, one index list and a list of commands that each cover
 * a run of indices. A shape calls begin for its texture, adds its vertices, then adds triangles
 * counted from the index begin returned. Arcs, lines and rectangle outlines become point lists for
 * draw_stroke, polygons pass through triangulate, and textured or plain rectangles end in
 * draw_texture_rect_region. Triangles are counted on the newest command, so a shape must finish
 * its triangles before another begin.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/render/triangulate.h"

namespace engine {

namespace {
constexpr double kPi = std::numbers::pi;

bool finite(double v) {
    return std::isfinite(v);
}
bool finite_rect(const Rect2& r) {
    return r.position.is_finite() && r.size.is_finite();
}
bool all_finite(std::span<const Vec2> pts) {
    return std::all_of(pts.begin(), pts.end(), [](Vec2 p) { return p.is_finite(); });
}
int circle_segments(double radius) {
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(std::max(radius, 0.0)) * 4.0)), 12, 96);
}
}  // namespace

// Transform and filter are reset along with the lists, so settings of the last recording do not
// leak into the next.
void Canvas::clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    transform_ = {};
    filter_ = TextureFilter::Linear;
    bounds_ = {};
    has_bounds_ = false;
}

// Extends the last command when texture, filter and wrap all match, otherwise opens a new one.
// Earlier commands are not searched, because joining one of them would change the drawing order.
// The returned index counts from the start of the whole vertex list, not of the command.
uint32_t Canvas::begin(const TextureRef& texture, detail::Wrap wrap) {
    bool same = !commands_.empty() && commands_.back().texture == texture &&
                commands_.back().filter == filter_ && commands_.back().wrap == wrap;
    if (!same) {
        detail::CanvasCommand cmd;
        cmd.texture = texture;
        cmd.filter = filter_;
        cmd.wrap = wrap;
        cmd.first_index = static_cast<uint32_t>(indices_.size());
        commands_.push_back(std::move(cmd));
    }
    return vertex_count();
}

// The transform is applied while recording, so a later set_transform leaves earlier vertices
// alone. region and aa are stored untransformed, which keeps soft-edge distances in the shape's
// own units.
void Canvas::vertex(Vec2 p, Vec2 uv, Color c, Vec2 region, Vec2 aa) {
    Vec2 q = transform_.apply(p);
    // The first point starts an empty rectangle at itself; expanding a default one would pull the
    // origin into the bounds.
    bounds_ = has_bounds_ ? bounds_.expanded_to(q) : Rect2{q, {0, 0}};
    has_bounds_ = true;
    vertices_.push_back({static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(uv.x),
                         static_cast<float>(uv.y), c.r, c.g, c.b, c.a, static_cast<float>(region.x),
                         static_cast<float>(region.y), static_cast<float>(aa.x),
                         static_cast<float>(aa.y)});
}

// Needs a begin since the last clear, as back() requires a command to exist.
void Canvas::triangle(uint32_t a, uint32_t b, uint32_t c) {
    indices_.insert(indices_.end(), {a, b, c});
    commands_.back().index_count += 3;
}

void Canvas::draw_rect(const Rect2& rect, Color color) {
    if (!finite_rect(rect)) {
        log_once("render", "rect with a non-finite position or size");
        return;
    }
    if (!rect.has_area()) return;
    // Without a texture the region call takes the texture size as 1x1, so this source yields
    // coordinates 0..1.
    draw_texture_rect_region(nullptr, rect, {0, 0, 1, 1}, color);
}

void Canvas::draw_rect_outline(const Rect2& rect, Color color, double width) {
    if (!finite_rect(rect) || !rect.has_area()) return;
    Vec2 pts[4] = {
        rect.position, {rect.right(), rect.top()}, rect.end(), {rect.left(), rect.bottom()}};
    StrokeStyle style;
    style.width = width;
    style.color = color;
    // The stroke runs from the last point back to the first, so the first corner is not repeated
    // in the list.
    style.closed = true;
    draw_stroke(pts, style);
}

void Canvas::draw_circle(Vec2 center, double radius, Color color) {
    if (!center.is_finite() || !finite(radius)) {
        log_once("render", "circle with a non-finite centre or radius");
        return;
    }
    if (radius <= 0) return;
    int n = circle_segments(radius);
    double outer = radius + 1.0;  // one pixel of soft edge
    uint32_t base = begin(nullptr);
    // The disc is a fan around this hub. The distance in aa runs from 0 here to outer at the rim,
    // passing radius one unit before the rim, which leaves room for the soft edge.
    vertex(center, {0, 0}, color, {0.5, 0.5}, {0, radius});
    for (int i = 0; i < n; ++i) {
        double a = 2 * kPi * i / n;
        Vec2 d{std::cos(a), std::sin(a)};
        vertex(center + d * outer, {0, 0}, color, Vec2{0.5, 0.5} + d * 0.5, {outer, radius});
    }
    // The modulo closes the fan: with 12 segments the last triangle uses rim points 12 and 1.
    for (int i = 0; i < n; ++i) triangle(base, base + 1 + i, base + 1 + (i + 1) % n);
}

void Canvas::draw_arc(Vec2 center, double radius, double from, double to, Color color, double width,
                      bool antialiased) {
    if (!center.is_finite() || !finite(radius) || !finite(from) || !finite(to)) {
        log_once("render", "arc with non-finite values");
        return;
    }
    if (radius <= 0 || from == to) return;
    // Takes the arc's share of a full circle's segments: radius 100 over a third of pi gives 6.67,
    // cut to 6, plus 1 makes 7. At least 2 keep a tiny arc bent.
    int n = std::max(
        2, static_cast<int>(circle_segments(radius) * std::abs(to - from) / (2 * kPi)) + 1);
    std::vector<Vec2> pts;
    // n segments need n + 1 points, so both end angles are included; a `to` below `from` runs the
    // other way round.
    for (int i = 0; i <= n; ++i)
        pts.push_back(center + Vec2::from_angle(from + (to - from) * i / n) * radius);
    StrokeStyle style;
    style.width = width;
    style.color = color;
    style.antialiased = antialiased;
    style.joint = LineJoint::Round;
    draw_stroke(pts, style);
}

void Canvas::draw_line(Vec2 a, Vec2 b, Color color, double width, bool antialiased) {
    Vec2 pts[2] = {a, b};
    draw_polyline(pts, color, width, antialiased);
}

void Canvas::draw_polyline(std::span<const Vec2> points, Color color, double width,
                           bool antialiased) {
    StrokeStyle style;
    style.width = width;
    style.color = color;
    style.antialiased = antialiased;
    style.joint = antialiased ? LineJoint::Round : LineJoint::Sharp;
    draw_stroke(points, style);
}

void Canvas::draw_polygon(std::span<const Vec2> points, Color color) {
    draw_polygon(points, {}, nullptr, {}, color);
}

void Canvas::draw_polygon(std::span<const Vec2> points, std::span<const Color> colors,
                          const TextureRef& texture, std::span<const Vec2> uvs, Color color,
                          bool repeat) {
    if (points.size() < 3 || !all_finite(points)) {
        log_once("render", "polygon with fewer than 3 points or non-finite points");
        return;
    }
    // Lists whose length differs from the points are ignored, so the callbacks below cannot index
    // past their end. Without matching coordinates the texture is dropped too, and the polygon
    // gets plain colour.
    bool per_vertex = colors.size() == points.size();
    bool has_uv = texture && uvs.size() == points.size();
    draw_triangulation(
        triangulate(points), has_uv ? texture : nullptr,
        repeat ? detail::Wrap::Repeat : detail::Wrap::Clamp,
        [&](uint32_t i) { return per_vertex ? colors[i] * color : color; },
        [&](uint32_t i, Vec2) { return has_uv ? uvs[i] : Vec2{}; });
}

void Canvas::draw_triangulation(const Triangulation& tri, const TextureRef& texture,
                                detail::Wrap wrap, const std::function<Color(uint32_t)>& color_of,
                                const std::function<Vec2(uint32_t, Vec2)>& uv_of) {
    if (tri.indices.empty()) return;
    // Input points come first and crossing points after them, one per mix. With 6 points and 1
    // mix, points 0 to 4 ask the callbacks and point 5 uses mixes[0].
    auto inputs = static_cast<uint32_t>(tri.points.size() - tri.mixes.size());
    uint32_t base = begin(texture, wrap);
    for (uint32_t k = 0; k < tri.points.size(); ++k) {
        // All channels, alpha included, start at zero because a crossing point sums its weighted
        // sources into this.
        Color c{0, 0, 0, 0};
        Vec2 uv;
        if (k < inputs) {
            c = color_of(k);
            uv = uv_of(k, tri.points[k]);
        } else {  // a point where edges cross: mixed from the points around it
            const auto& mix = tri.mixes[k - inputs];
            for (int j = 0; j < 4; ++j) {
                // Skipping empty slots also avoids looking up their `from` index.
                if (mix.weight[j] <= 0) continue;
                c = c + color_of(mix.from[j]) * mix.weight[j];
                uv += uv_of(mix.from[j], tri.points[mix.from[j]]) * mix.weight[j];
            }
        }
        vertex(tri.points[k], uv, c, uv);
    }
    for (size_t i = 0; i < tri.indices.size(); i += 3)
        triangle(base + tri.indices[i], base + tri.indices[i + 1], base + tri.indices[i + 2]);
}

void Canvas::draw_polygon_with_holes(std::span<const std::vector<Vec2>> outlines, Color color) {
    if (outlines.empty() || outlines[0].size() < 3) {
        log_once("render", "polygon with fewer than 3 points");
        return;
    }
    draw_triangulation(
        triangulate(outlines), nullptr, detail::Wrap::Clamp, [&](uint32_t) { return color; },
        [](uint32_t, Vec2) { return Vec2{}; });
}

void Canvas::draw_triangles(std::span<const Vec2> points, std::span<const Color> colors,
                            const TextureRef& texture, std::span<const Vec2> uvs, bool repeat) {
    if (points.size() < 3 || !all_finite(points)) return;
    bool has_uv = texture && uvs.size() == points.size();
    uint32_t base =
        begin(has_uv ? texture : nullptr, repeat ? detail::Wrap::Repeat : detail::Wrap::Clamp);
    for (size_t i = 0; i < points.size(); ++i) {
        Color c = colors.size() == points.size() ? colors[i] : Color{};
        Vec2 uv = has_uv ? uvs[i] : Vec2{};
        vertex(points[i], uv, c, uv);
    }
    // One or two leftover points make no triangle: 7 points give two triangles, though the seventh
    // still counts towards the bounds.
    for (uint32_t i = 0; i + 2 < points.size(); i += 3)
        triangle(base + i, base + i + 1, base + i + 2);
}

void Canvas::draw_texture(const TextureRef& texture, Vec2 pos, Color modulate) {
    if (!texture) return;
    draw_texture_rect_region(texture, {pos, texture->size()}, {{0, 0}, texture->size()}, modulate);
}

void Canvas::draw_texture_rect(const TextureRef& texture, const Rect2& dest, AspectMode mode,
                               Color modulate) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
    Vec2 ts = texture->size();
    Rect2 src{{0, 0}, ts};
    Rect2 dst = dest;
    double sx = dest.size.x / ts.x, sy = dest.size.y / ts.y;
    if (mode == AspectMode::Fit) {
        // The smaller scale lets both sides fit: a 200x100 texture in a 300x300 rectangle scales
        // by 1.5 to 300x150 and starts 75 down.
        double s = std::min(sx, sy);
        Vec2 size = ts * s;
        dst = {dest.position + (dest.size - size) * 0.5, size};
    } else if (mode == AspectMode::Cover) {
        // The larger scale fills both sides, and the surplus is cut from the source instead of
        // overflowing dest: 200x100 into 300x300 scales by 3, showing the middle 100x100 from x
        // 50.
        double s = std::max(sx, sy);
        Vec2 shown = dest.size / s;  // the part of the texture that covers the rect
        src = {(ts - shown) * 0.5, shown};
    }
    draw_texture_rect_region(texture, dst, src, modulate);
}

void Canvas::draw_texture_rect_region(const TextureRef& texture, const Rect2& dest,
                                      const Rect2& source, Color modulate, bool tile) {
    if (!finite_rect(dest) || !finite_rect(source)) {
        log_once("render", "texture rect with non-finite values");
        return;
    }
    if (dest.size.x == 0 || dest.size.y == 0) return;
    Vec2 ts = texture && texture->width() > 0 ? texture->size() : Vec2{1, 1};
    // Coordinates may pass 1: a source 300 wide on a texture 100 wide ends at 3, which shows three
    // copies when tiled.
    Vec2 uv0 = source.position / ts, uv1 = source.end() / ts;
    uint32_t base = begin(texture, tile ? detail::Wrap::Repeat : detail::Wrap::Clamp);
    vertex(dest.position, uv0, modulate, {0, 0});
    vertex({dest.right(), dest.top()}, {uv1.x, uv0.y}, modulate, {1, 0});
    vertex(dest.end(), uv1, modulate, {1, 1});
    vertex({dest.left(), dest.bottom()}, {uv0.x, uv1.y}, modulate, {0, 1});
    triangle(base, base + 1, base + 2);
    triangle(base, base + 2, base + 3);
}

void Canvas::draw_nine_patch(const TextureRef& texture, const Rect2& dest, const Rect2& source,
                             const NinePatchMargins& m, bool draw_center, Color modulate) {
    if (!texture || !finite_rect(dest) || !finite_rect(source)) return;
    // Borders shrink together when the rectangle is smaller than the two of them.
    double fx = std::min(1.0, dest.size.x / std::max(m.left + m.right, 1e-9));
    // The tiny floor avoids dividing by zero when both margins are 0. For margins 20 and 40 in a
    // length of 30 the factor is 0.5, so the borders take 10 and 20 and the middle has no length
    // left.
    double fy = std::min(1.0, dest.size.y / std::max(m.top + m.bottom, 1e-9));
    double dx[4] = {dest.left(), dest.left() + m.left * fx, dest.right() - m.right * fx,
                    dest.right()};
    double dy[4] = {dest.top(), dest.top() + m.top * fy, dest.bottom() - m.bottom * fy,
                    dest.bottom()};
    // The source cuts keep the full margins, so a shrunken border still shows its whole picture,
    // only smaller.
    double sx[4] = {source.left(), source.left() + m.left, source.right() - m.right,
                    source.right()};
    double sy[4] = {source.top(), source.top() + m.top, source.bottom() - m.bottom,
                    source.bottom()};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !draw_center) continue;
            Rect2 d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            Rect2 s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            // Drops cells emptied by zero margins or by borders that use up the whole length.
            if (d.size.x > 0 && d.size.y > 0 && s.size.x > 0 && s.size.y > 0)
                draw_texture_rect_region(texture, d, s, modulate);
        }
}

void Canvas::draw_textured_quads(const TextureRef& texture, std::span<const TexturedQuad> quads) {
    // The quads share texture, filter and wrap, so begin gathers them in one command; a quad with
    // non-finite values is left out without stopping the rest.
    for (const auto& q : quads) draw_texture_rect_region(texture, q.dest, q.source, q.color);
}

}  // namespace engine
