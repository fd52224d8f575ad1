// Rounded rectangles, their borders and soft shadows, built from outlines with the same number
// of points at every offset so that neighbouring outlines pair up into strips.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/canvas.h"

namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;
// Soft edges: the shader's coverage is clamp(1.5 - |dist|) with these distances.
constexpr Vec2 kOpaque{0.5, 1.0};
constexpr Vec2 kClear{1.5, 1.0};
constexpr Vec2 kSolid{0.0, 0.0};

/// The x and y radius of each corner: top left, top right, bottom right, bottom left.
using Radii = std::array<Vec2, 4>;

double non_negative(double v) {
    return std::isfinite(v) && v > 0.0 ? v : 0.0;
}

/// Radii that fit the rectangle: where two corners of a side need more than the side, all
/// shrink by the same factor.
Radii fitted(const Rect2& r, const CornerRadii& c) {
    double tl = non_negative(c.top_left), tr = non_negative(c.top_right);
    double br = non_negative(c.bottom_right), bl = non_negative(c.bottom_left);
    double f = 1.0;
    auto limit = [&f](double side, double a, double b) {
        if (a + b > side && a + b > 0.0) f = std::min(f, side / (a + b));
    };
    limit(r.size.x, tl, tr);
    limit(r.size.x, bl, br);
    limit(r.size.y, tl, bl);
    limit(r.size.y, tr, br);
    return {Vec2{tl, tl} * f, Vec2{tr, tr} * f, Vec2{br, br} * f, Vec2{bl, bl} * f};
}

struct Shape {
    Rect2 rect;
    Radii radii;
    std::array<int, 4> segments{};
};

int segments_for(double radius) {
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(radius) * 2.5)), 1, 32);
}

Shape make_shape(const Rect2& rect, const Radii& radii) {
    Shape s{rect, radii, {}};
    for (int c = 0; c < 4; ++c) s.segments[c] = segments_for(std::max(radii[c].x, radii[c].y));
    return s;
}

/// cos and sin of n + 1 even steps over a quarter turn, made once per step count.
const std::vector<Vec2>& quarter_turn(int n) {
    static std::array<std::vector<Vec2>, 33> tables;
    std::vector<Vec2>& t = tables[n];
    if (t.empty())
        for (int i = 0; i <= n; ++i) {
            double a = (kPi / 2) * i / n;
            t.push_back({std::cos(a), std::sin(a)});
        }
    return t;
}

/// The direction at a step of a corner's arc (clockwise from the top left, y down).
Vec2 corner_direction(int corner, Vec2 cs) {
    switch (corner) {
        case 0:
            return {-cs.x, -cs.y};
        case 1:
            return {cs.y, -cs.x};
        case 2:
            return {cs.x, cs.y};
        default:
            return {-cs.y, cs.x};
    }
}

/// The outline moved outward by `d` (inward when negative): the rectangle grows by d and
/// rounded corners keep their centres. Sharp corners stay sharp unless `round_out` (a shadow
/// grows round like a blur does).
std::vector<Vec2> outline(const Shape& s, double d, bool round_out = false) {
    d = std::max(d, -std::min(s.rect.size.x, s.rect.size.y) * 0.5);
    Rect2 r = s.rect.grown(d);
    const Vec2 corners[4] = {r.position, {r.right(), r.top()}, r.end(), {r.left(), r.bottom()}};
    const Vec2 inward[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<Vec2> out;
    out.reserve(s.segments[0] + s.segments[1] + s.segments[2] + s.segments[3] + 4);
    for (int c = 0; c < 4; ++c) {
        Vec2 rad = s.radii[c];
        bool rounded = rad.x > 0.0 && rad.y > 0.0;
        if (rounded || (round_out && d > 0.0))
            rad = {std::max(rad.x + d, 0.0), std::max(rad.y + d, 0.0)};
        bool sharp = rad.x <= 0.0 || rad.y <= 0.0;
        Vec2 centre = corners[c] + inward[c] * rad;
        for (Vec2 cs : quarter_turn(s.segments[c]))
            out.push_back(sharp ? corners[c] : centre + corner_direction(c, cs) * rad);
    }
    return out;
}

}  // namespace

namespace detail {

/// Records rounded shapes into a canvas; `frame` gives the region coordinates (0..1 over it)
/// that canvas shaders see.
class RoundedPainter {
  public:
    RoundedPainter(Canvas& canvas, const Rect2& frame) : canvas_(canvas), frame_(frame) {}

    void fan(const std::vector<Vec2>& pts, Color color, Vec2 aa) {
        Vec2 centre;
        for (Vec2 p : pts) centre += p;
        centre /= static_cast<double>(pts.size());
        uint32_t base = canvas_.begin(nullptr);
        canvas_.vertex(centre, {}, color, region(centre), aa);
        for (Vec2 p : pts) canvas_.vertex(p, {}, color, region(p), aa);
        auto n = static_cast<uint32_t>(pts.size());
        for (uint32_t i = 0; i < n; ++i)
            canvas_.triangle(base, base + 1 + i, base + 1 + (i + 1) % n);
    }

    void strip(const std::vector<Vec2>& a, Color ca, Vec2 aa_a, const std::vector<Vec2>& b,
               Color cb, Vec2 aa_b) {
        uint32_t base = canvas_.begin(nullptr);
        for (size_t i = 0; i < a.size(); ++i) {
            canvas_.vertex(a[i], {}, ca, region(a[i]), aa_a);
            canvas_.vertex(b[i], {}, cb, region(b[i]), aa_b);
        }
        auto n = static_cast<uint32_t>(a.size());
        for (uint32_t i = 0; i < n; ++i) {
            uint32_t j = (i + 1) % n;
            canvas_.triangle(base + 2 * i, base + 2 * i + 1, base + 2 * j + 1);
            canvas_.triangle(base + 2 * i, base + 2 * j + 1, base + 2 * j);
        }
    }

  private:
    Vec2 region(Vec2 p) const {
        Vec2 size{std::max(frame_.size.x, 1e-9), std::max(frame_.size.y, 1e-9)};
        return (p - frame_.position) / size;
    }

    Canvas& canvas_;
    Rect2 frame_;
};

}  // namespace detail

namespace {
bool usable(const Rect2& r, const char* what) {
    if (!r.position.is_finite() || !r.size.is_finite()) {
        log_once("render", std::string(what) + " with a non-finite position or size");
        return false;
    }
    return r.has_area();
}
}  // namespace

void Canvas::draw_rounded_rect(const Rect2& rect, const CornerRadii& radii, Color color,
                               bool antialiased) {
    if (!usable(rect, "rounded rect")) return;
    Shape s = make_shape(rect, fitted(rect, radii));
    detail::RoundedPainter p(*this, rect);
    if (!antialiased) {
        p.fan(outline(s, 0.0), color, kSolid);
        return;
    }
    std::vector<Vec2> in = outline(s, -0.5), out = outline(s, 0.5);
    p.fan(in, color, kOpaque);
    p.strip(in, color, kOpaque, out, color, kClear);
}

void Canvas::draw_rounded_border(const Rect2& rect, const CornerRadii& radii, const Margins& widths,
                                 Color color, bool antialiased) {
    if (!usable(rect, "rounded border")) return;
    double l = non_negative(widths.left), t = non_negative(widths.top);
    double r = non_negative(widths.right), b = non_negative(widths.bottom);
    if (l + t + r + b <= 0.0) return;
    Rect2 inner{rect.position + Vec2{l, t}, rect.size - Vec2{l + r, t + b}};
    if (!inner.has_area()) {
        draw_rounded_rect(rect, radii, color, antialiased);
        return;
    }
    Radii outer_r = fitted(rect, radii);
    Radii inner_r = {
        Vec2{outer_r[0].x - l, outer_r[0].y - t}, Vec2{outer_r[1].x - r, outer_r[1].y - t},
        Vec2{outer_r[2].x - r, outer_r[2].y - b}, Vec2{outer_r[3].x - l, outer_r[3].y - b}};
    for (Vec2& v : inner_r) v = {std::max(v.x, 0.0), std::max(v.y, 0.0)};
    Shape outer = make_shape(rect, outer_r);
    Shape in = outer;
    in.rect = inner;
    in.radii = inner_r;
    detail::RoundedPainter p(*this, rect);
    if (!antialiased) {
        p.strip(outline(outer, 0.0), color, kSolid, outline(in, 0.0), color, kSolid);
        return;
    }
    std::vector<Vec2> o_out = outline(outer, 0.5), o_in = outline(outer, -0.5);
    std::vector<Vec2> i_out = outline(in, 0.5), i_in = outline(in, -0.5);
    p.strip(o_out, color, kClear, o_in, color, kOpaque);
    p.strip(o_in, color, kOpaque, i_out, color, kOpaque);
    p.strip(i_out, color, kOpaque, i_in, color, kClear);
}

void Canvas::draw_rounded_shadow(const Rect2& rect, const CornerRadii& radii, double softness,
                                 Color color) {
    if (!usable(rect, "rounded shadow")) return;
    softness = non_negative(softness);
    if (softness <= 0.0) {
        draw_rounded_rect(rect, radii, color, true);
        return;
    }
    Radii fit = fitted(rect, radii);
    Shape s = make_shape(rect, fit);
    for (int c = 0; c < 4; ++c) s.segments[c] = segments_for(fit[c].x + softness);
    // Rows from half the softness inside the edge to the softness outside it; the alpha falls
    // along a smoothstep, which looks close to a blur.
    constexpr int kRows = 6;
    detail::RoundedPainter p(*this, rect);
    std::vector<Vec2> prev;
    Color prev_color = color;
    for (int k = 0; k <= kRows; ++k) {
        double t = static_cast<double>(k) / kRows;
        double d = -softness * 0.5 + softness * 1.5 * t;
        std::vector<Vec2> row = outline(s, d, true);
        Color c = color.with_alpha(color.a * static_cast<float>(1.0 - t * t * (3.0 - 2.0 * t)));
        if (k == 0)
            p.fan(row, c, kSolid);
        else
            p.strip(prev, prev_color, kSolid, row, c, kSolid);
        prev = std::move(row);
        prev_color = c;
    }
}

}  // namespace engine
