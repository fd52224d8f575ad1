// Strokes along polylines: one mesh without overlaps (so translucent lines blend once), with
// mitred inner corners, round or sharp outer corners, round caps, a width profile, a colour
// gradient and a texture tiled along the length.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/render/canvas.h"

namespace engine {

namespace {
constexpr double kPi = std::numbers::pi;
// Longest sharp corner, in half widths. The miter is g / cos(turn / 2), so a limit of 2 allows
// turns up to 120 degrees.
constexpr double kMiterLimit = 2.0;

// One cleaned point with all that varies along the stroke. `half` already includes the width
// profile but not the soft edge, which geo() adds.
struct StrokePoint {
    Vec2 p;
    double t = 0;     // fraction of the length
    double dist = 0;  // distance from the start
    double half = 0;  // half width
    Color color;
};

// Removes non-finite input, repeated points and a closing point equal to the first.
std::vector<Vec2> clean_points(std::span<const Vec2> in, bool closed) {
    std::vector<Vec2> out;
    // Compares with the last point kept, not the last one read, so a run of tiny steps cannot slip
    // through. The limit is a distance of 1e-6; a zero-length segment would have no direction for
    // joint() to use.
    for (Vec2 p : in)
        if (out.empty() || (p - out.back()).length_squared() > 1e-12) out.push_back(p);
    if (closed && out.size() > 2 && (out.back() - out.front()).length_squared() <= 1e-12)
        out.pop_back();
    return out;
}

// Adds points along straight segments so a width profile or gradient has room to show.
std::vector<Vec2> subdivide(const std::vector<Vec2>& pts, bool closed, double total) {
    // At most about 48 steps over the length, none aimed shorter than 2: a total of 480 gives a
    // step of 10, and a segment of 25 is cut into ceil(2.5) = 3 parts.
    double step = std::max(total / 48.0, 2.0);
    std::vector<Vec2> out;
    size_t segs = closed ? pts.size() : pts.size() - 1;
    for (size_t i = 0; i < segs; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        int n = std::max(1, static_cast<int>(std::ceil(a.distance_to(b) / step)));
        // Each segment gives its start but not its end, which the next one supplies; that is why
        // an open line adds its last point below.
        for (int k = 0; k < n; ++k) out.push_back(a.lerp(b, static_cast<double>(k) / n));
    }
    if (!closed) out.push_back(pts.back());
    return out;
}

// Turns the points into one strip: each point yields an Ends, and quad() joins the outgoing pair
// of one to the incoming pair of the next. Caps and outer corners add fans of their own. Holds
// references to the canvas and style, so it must not outlive them.
class StrokeBuilder {
  public:
    StrokeBuilder(Canvas& canvas, const StrokeStyle& style) : c_(canvas), s_(style) {
        // Textured strokes get no soft edge, whatever the style asks. A tile keeps the picture's
        // proportions: width 10 with a 64 x 32 texture repeats every 20 units.
        aa_ = style.antialiased && !style.texture;
        if (style.texture && style.texture->height() > 0)
            tile_ = style.width * style.texture->width() / style.texture->height();
    }

    // Needs at least 2 points, or 3 when closed, with no repeats; draw_stroke() sees to that.
    void build(std::vector<StrokePoint>& pts, double total) {
        size_t n = pts.size();
        // With the tile as long as the stroke, u runs from 0 to 1 once.
        if (s_.texture && s_.stretch_texture) tile_ = total;
        bool tiled = s_.texture && !s_.stretch_texture;
        c_.begin(s_.texture, tiled ? detail::Wrap::RepeatU : detail::Wrap::Clamp);
        if (s_.closed) {
            // The first point is both start and end of the loop, so it gets two u values. With a
            // total of 400 and the last point at 300, the closing quad runs from 300 to 400
            // instead of back to 0.
            Ends first = joint(pts[n - 1], pts[0], pts[1], total, 0);
            Ends prev = first;
            for (size_t i = 1; i < n; ++i) {
                Ends cur = joint(pts[i - 1], pts[i], pts[(i + 1) % n], pts[i].dist, pts[i].dist);
                quad(prev, cur);
                prev = cur;
            }
            quad(prev, first);
            return;
        }
        Ends prev = end_point(pts[0], pts[1], true);
        for (size_t i = 1; i + 1 < n; ++i) {
            Ends cur = joint(pts[i - 1], pts[i], pts[i + 1], pts[i].dist, pts[i].dist);
            quad(prev, cur);
            prev = cur;
        }
        Ends last = end_point(pts[n - 1], pts[n - 2], false);
        quad(prev, last);
    }

  private:
    // The vertex pairs where the incoming segment ends and the outgoing one starts.
    struct Ends {
        uint32_t in_left, in_right, out_left, out_right;
    };

    // The mesh is 1 wider on each side when antialiased, leaving room for the edge to fade: half 4
    // gives vertices at 5.
    double geo(double half) const { return half + (aa_ ? 1.0 : 0.0); }
    Vec2 aa_of(double side, double half) const {
        return aa_ ? Vec2{side * (half + 1.0), std::max(half, 1e-3)} : Vec2{};
    }
    uint32_t put(const StrokePoint& sp, Vec2 pos, double side, double u_dist) {
        double u = tile_ > 0 ? u_dist / tile_ : 0.0;
        double v = side < 0 ? 0.0 : 1.0;
        uint32_t id = c_.vertex_count();
        c_.vertex(pos, {u, v}, sp.color, {sp.t, v}, aa_of(side, sp.half));
        return id;
    }
    uint32_t put_center(const StrokePoint& sp, Vec2 pos, double u_dist) {
        double u = tile_ > 0 ? u_dist / tile_ : 0.0;
        uint32_t id = c_.vertex_count();
        c_.vertex(pos, {u, 0.5}, sp.color, {sp.t, 0.5},
                  aa_ ? Vec2{0, std::max(sp.half, 1e-3)} : Vec2{});
        return id;
    }
    // With y down, heading right (1, 0) gives (0, -1), which is up and so on the left.
    static Vec2 left_normal(Vec2 d) { return {d.y, -d.x}; }

    void quad(const Ends& a, const Ends& b) {
        c_.triangle(a.out_left, b.in_left, b.in_right);
        c_.triangle(a.out_left, b.in_right, a.out_right);
    }

    // An open end: a straight or round cap.
    Ends end_point(const StrokePoint& sp, const StrokePoint& other, bool start) {
        // Points along the stroke at both ends, so left stays left and the strip does not twist.
        Vec2 d = start ? (other.p - sp.p).normalized() : (sp.p - other.p).normalized();
        Vec2 nl = left_normal(d);
        double g = geo(sp.half);
        uint32_t l = put(sp, sp.p + nl * g, -1, sp.dist);
        uint32_t r = put(sp, sp.p - nl * g, 1, sp.dist);
        if (s_.cap == LineCap::Round) {
            uint32_t center = put_center(sp, sp.p, sp.dist);
            // Half a circle behind the start (or beyond the end), from one side to the other.
            Vec2 back = start ? -d : d;
            // About one step per unit of radius: g = 10 gives 10 steps of 18 degrees.
            int steps = std::clamp(static_cast<int>(std::ceil(g)), 4, 24);
            uint32_t prev = start ? l : r;
            Vec2 from = start ? nl : -nl;
            for (int k = 1; k < steps; ++k) {
                double a = kPi * k / steps;
                Vec2 dir = from * std::cos(a) + back * std::sin(a);
                uint32_t id = c_.vertex_count();
                c_.vertex(sp.p + dir * g, {tile_ > 0 ? sp.dist / tile_ : 0.0, 0.5}, sp.color,
                          {sp.t, 0.5}, aa_ ? Vec2{g, std::max(sp.half, 1e-3)} : Vec2{});
                c_.triangle(center, prev, id);
                prev = id;
            }
            c_.triangle(center, prev, start ? r : l);
        }
        // No corner here, so the incoming and outgoing pairs are the same vertices.
        return {l, r, l, r};
    }

    // An inner corner point: mitred on the inside, round or sharp on the outside.
    Ends joint(const StrokePoint& a, const StrokePoint& p, const StrokePoint& b, double u_in,
               double u_out) {
        Vec2 d0 = (p.p - a.p).normalized(), d1 = (b.p - p.p).normalized();
        Vec2 n0 = left_normal(d0), n1 = left_normal(d1);
        double g = geo(p.half);
        double turn = d0.cross(d1);
        // Straight on, as at points added by subdivide(): one pair across the line is enough. A
        // full reversal also has no cross product, so the dot product is needed to tell them
        // apart.
        if (std::abs(turn) < 1e-9 && d0.dot(d1) > 0) {
            uint32_t l = put(p, p.p + n0 * g, -1, u_out);
            uint32_t r = put(p, p.p - n0 * g, 1, u_out);
            if (u_in == u_out) return {l, r, l, r};
            uint32_t l2 = put(p, p.p + n0 * g, -1, u_in);
            uint32_t r2 = put(p, p.p - n0 * g, 1, u_in);
            return {l2, r2, l, r};
        }
        Vec2 bis = (n0 + n1).normalized();
        // The floor avoids dividing by zero when the line nearly doubles back.
        double cos_half = std::max(bis.dot(n0), 1e-6);
        double miter = g / cos_half;
        double reach = std::min(a.p.distance_to(p.p), b.p.distance_to(p.p));
        // Keeps the inner corner from shooting past a short neighbour segment. For a right-angle
        // turn with g = 5 the miter is 7.07, but with a neighbour 3 long it is cut to sqrt(25 + 9)
        // = 5.83.
        double inner_len = std::min(miter, std::sqrt(g * g + reach * reach));
        // Turning clockwise on screen puts the outside on the left.
        double outer = turn > 0 ? -1.0 : 1.0;  // side sign of the outside (-1 left)
        Vec2 out_dir = turn > 0 ? bis : -bis;
        uint32_t inner_in = put(p, p.p - out_dir * inner_len, -outer, u_in);
        uint32_t inner_out =
            u_in == u_out ? inner_in : put(p, p.p - out_dir * inner_len, -outer, u_out);
        Vec2 e0 = turn > 0 ? n0 : -n0, e1 = turn > 0 ? n1 : -n1;  // outward normals
        uint32_t oin, oout;
        if (s_.joint == LineJoint::Sharp && miter <= g * kMiterLimit) {
            oin = put(p, p.p + out_dir * miter, outer, u_in);
            oout = u_in == u_out ? oin : put(p, p.p + out_dir * miter, outer, u_out);
        } else {
            // Each segment ends square to itself on the outside, which leaves a wedge between the
            // two. It is filled from the inner corner, not from p, because both quads end on lines
            // through that corner. A sharp joint over the limit lands here too and becomes a
            // single flat triangle.
            oin = put(p, p.p + e0 * g, outer, u_in);
            oout = put(p, p.p + e1 * g, outer, u_out);
            uint32_t prev = oin;
            if (s_.joint == LineJoint::Round) {
                double angle = std::acos(std::clamp(e0.dot(e1), -1.0, 1.0));
                // A right angle is 1.571 / 0.35 = 4.49, so 5 steps: four points in between and the
                // closing triangle below.
                int steps = std::clamp(static_cast<int>(std::ceil(angle / 0.35)), 1, 24);
                double sign = e0.cross(e1) >= 0 ? 1.0 : -1.0;
                for (int k = 1; k < steps; ++k) {
                    uint32_t id =
                        put(p, p.p + e0.rotated(sign * angle * k / steps) * g, outer, u_out);
                    c_.triangle(inner_out, prev, id);
                    prev = id;
                }
            }
            c_.triangle(inner_out, prev, oout);
        }
        // Sorts inside and outside back into left and right, as quad() expects.
        if (outer < 0) return {oin, inner_in, oout, inner_out};
        return {inner_in, oin, inner_out, oout};
    }

    Canvas& c_;
    const StrokeStyle& s_;
    bool aa_ = false;
    double tile_ = 0;
};
}  // namespace

void Canvas::draw_stroke(std::span<const Vec2> points, const StrokeStyle& style) {
    if (!std::all_of(points.begin(), points.end(), [](Vec2 p) { return p.is_finite(); }) ||
        !std::isfinite(style.width)) {
        log_once("render", "line with non-finite points or width");
        return;
    }
    std::vector<Vec2> pts = clean_points(points, style.closed);
    if (pts.size() < 2 || (style.closed && pts.size() < 3)) {
        // Only too short an input is logged; points that merge into one are dropped silently.
        if (points.size() < 2) log_once("render", "line with fewer than 2 points");
        return;
    }
    if (style.width <= 0) return;
    auto length_of = [&](const std::vector<Vec2>& v) {
        double total = 0;
        size_t segs = style.closed ? v.size() : v.size() - 1;
        for (size_t i = 0; i < segs; ++i) total += v[i].distance_to(v[(i + 1) % v.size()]);
        return total;
    };
    // Measured before subdividing, which adds points on the segments and so leaves the length as
    // it was. For a closed line it includes the closing segment: a square of side 100 has t = 0,
    // 0.25, 0.5 and 0.75.
    double total = length_of(pts);
    if (style.width_curve || style.gradient) pts = subdivide(pts, style.closed, total);

    std::vector<StrokePoint> sp(pts.size());
    double dist = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i > 0) dist += pts[i].distance_to(pts[i - 1]);
        double t = total > 0 ? dist / total : 0;
        // A negative width would swap the two sides, so the profile stops at 0.
        double factor = style.width_curve ? std::max(style.width_curve(t), 0.0) : 1.0;
        Color c = style.gradient ? style.color * style.gradient(t) : style.color;
        sp[i] = {pts[i], t, dist, style.width * 0.5 * factor, c};
    }
    StrokeBuilder(*this, style).build(sp, total);
}

}  // namespace engine
