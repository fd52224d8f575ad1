// Rounded boxes: fill with a soft edge, a border inside the edge and a soft drop shadow, all as
// plain triangles (rings between two outlines of the same shape).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/canvas.h"

namespace engine {

namespace {
constexpr int kCornerSteps = 8;

// The outline of `r` grown by `grow` with corner radius `radius + grow`, clockwise from the
// top-left corner's start; always 4 x (kCornerSteps + 1) points, so outlines pair up.
std::vector<Vec2> rounded_outline(const Rect2& r, double radius, double grow) {
    double rad = std::max(radius + grow, 0.0);
    Rect2 g = r.grown(grow);
    rad = std::min({rad, g.size.x / 2, g.size.y / 2});
    rad = std::max(rad, 0.0);
    const Vec2 centers[4] = {{g.left() + rad, g.top() + rad},
                             {g.right() - rad, g.top() + rad},
                             {g.right() - rad, g.bottom() - rad},
                             {g.left() + rad, g.bottom() - rad}};
    std::vector<Vec2> out;
    for (int c = 0; c < 4; ++c) {
        double start = std::numbers::pi * (1.0 + 0.5 * c);
        for (int k = 0; k <= kCornerSteps; ++k)
            out.push_back(centers[c] +
                          Vec2::from_angle(start + std::numbers::pi / 2 * k / kCornerSteps) * rad);
    }
    return out;
}

void fan(Canvas& c, const std::vector<Vec2>& outline, Vec2 center, Color color) {
    uint32_t base = c.begin(nullptr);
    c.vertex(center, {}, color);
    for (Vec2 p : outline) c.vertex(p, {}, color);
    auto n = static_cast<uint32_t>(outline.size());
    for (uint32_t i = 0; i < n; ++i) c.triangle(base, base + 1 + i, base + 1 + (i + 1) % n);
}

void ring(Canvas& c, const std::vector<Vec2>& inner, Color inner_color,
          const std::vector<Vec2>& outer, Color outer_color) {
    uint32_t base = c.begin(nullptr);
    for (Vec2 p : inner) c.vertex(p, {}, inner_color);
    for (Vec2 p : outer) c.vertex(p, {}, outer_color);
    auto n = static_cast<uint32_t>(inner.size());
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t j = (i + 1) % n;
        c.triangle(base + i, base + n + i, base + n + j);
        c.triangle(base + i, base + n + j, base + j);
    }
}
}  // namespace

void Canvas::draw_box(const Rect2& rect, const BoxStyle& s) {
    if (!rect.position.is_finite() || !rect.size.is_finite() || !rect.has_area()) return;
    double feather = s.antialiased ? 0.5 : 0.0;
    if (s.shadow_color.a > 0 && s.shadow_size >= 0) {
        Rect2 sr{rect.position + s.shadow_offset, rect.size};
        double half = s.shadow_size / 2;
        auto core = rounded_outline(sr, s.radius, -half);
        fan(*this, core, sr.center(), s.shadow_color);
        if (half > 0)
            ring(*this, core, s.shadow_color, rounded_outline(sr, s.radius, half),
                 s.shadow_color.with_alpha(0));
    }
    Color clear_fill = s.fill.with_alpha(0);
    if (s.draw_fill && s.fill.a > 0) {
        auto inner = rounded_outline(rect, s.radius, -feather);
        fan(*this, inner, rect.center(), s.fill);
        if (feather > 0)
            ring(*this, inner, s.fill, rounded_outline(rect, s.radius, feather), clear_fill);
    }
    if (s.border_width > 0 && s.border_color.a > 0) {
        double w = std::min(s.border_width, std::min(rect.size.x, rect.size.y) / 2);
        auto outer = rounded_outline(rect, s.radius, -feather);
        auto inner = rounded_outline(rect, s.radius, -w + feather);
        ring(*this, inner, s.border_color, outer, s.border_color);
        if (feather > 0) {
            ring(*this, outer, s.border_color, rounded_outline(rect, s.radius, feather),
                 s.border_color.with_alpha(0));
            ring(*this, inner, s.border_color, rounded_outline(rect, s.radius, -w - feather),
                 s.border_color.with_alpha(0));
        }
    }
}

}  // namespace engine
