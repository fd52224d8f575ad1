/*
 * Tests an upright box against world geometry by separating axes. edge_axes and convex_axes list
 * the gap along each candidate axis; solve turns those gaps into the first contact of a motion,
 * and max_gap into an overlap or push depth. A convex polygon is tested as a whole, an outline
 * edge by edge, so outline axes also carry a flag that says whether they may be the contact.
 */
#include "engine/physics/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// A motion this close to parallel to an axis counts as parallel: motions redirected along a
// surface must not hit that surface again through rounding.
constexpr double kParallel = 1e-9;
// Lets a direction on the border of a cone count as inside despite rounding.
constexpr double kConeSlack = 1e-9;

// One separating axis: `s` is the gap between box and shape along `n` (negative: overlap).
struct Axis {
    Vec2 n;
    double s;
    // An axis that is not allowed can still prove separation, but it never becomes a contact
    // normal.
    bool allowed;
};

// The order must match the gaps written by box_axis_gaps, as the two are paired by index. Each
// axis points from the shape towards the box.
constexpr Vec2 kBoxAxes[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// How far the box reaches from its centre along `n`: a half size of (16, 16) along (0.6, -0.8)
// gives 9.6 + 12.8 = 22.4.
double extent(const Box& box, Vec2 n) {
    return box.half.x * std::abs(n.x) + box.half.y * std::abs(n.y);
}

// Gaps between the box and a shape's bounds along the box's own four axes.
void box_axis_gaps(const Box& box, const Rect2& b, double out[4]) {
    out[0] = (box.center.x - box.half.x) - b.right();
    out[1] = b.left() - (box.center.x + box.half.x);
    out[2] = (box.center.y - box.half.y) - b.bottom();
    out[3] = b.top() - (box.center.y + box.half.y);
}

// Finds when the box, moving by `d`, comes within `margin` on all axes at once: the latest entry,
// provided no axis has parted before it. The result is a fraction of `d`.
std::optional<Hit> solve(const Axis* axes, int count, Vec2 d, double margin) {
    double length = d.length();
    // Already within the margin: the least overlapped axis is the contact; moving along or out
    // of it is free.
    int closest = 0;
    for (int i = 1; i < count; ++i)
        if (axes[i].s > axes[closest].s) closest = i;
    if (axes[closest].s - margin <= 0) {
        // The hit reports how far to back out: with margin 0.08 and a gap of 0.03 that is 0.05.
        // Deeper overlaps are capped at one margin here; penetration measures their full depth.
        if (axes[closest].allowed && d.dot(axes[closest].n) < -kParallel * length)
            return Hit{0.0, axes[closest].n, std::min(margin - axes[closest].s, margin)};
        return std::nullopt;
    }
    double enter = -kInf, exit = kInf;
    int which = -1;
    for (int i = 0; i < count; ++i) {
        double dn = d.dot(axes[i].n);
        double gap = axes[i].s - margin;
        if (std::abs(dn) <= kParallel * length) {
            // Gliding past within half the margin is not a contact: seams and grazes stay free.
            if (gap > -0.5 * margin) return std::nullopt;
        } else if (dn < 0) {
            // A gap of 5 closing at 10 per motion is reached at fraction 0.5.
            double t = gap / -dn;
            if (t > enter) {
                enter = t;
                which = i;
            }
        } else {
            // Apart on this axis and moving further apart, so they never meet.
            if (gap > 0) return std::nullopt;
            exit = std::min(exit, -gap / dn);
        }
    }
    // No contact if entry comes after the motion ends, or if one axis has parted before the last
    // one closes.
    if (which < 0 || enter > 1.0 || enter >= exit || !axes[which].allowed) return std::nullopt;
    return Hit{std::max(enter, 0.0), axes[which].n};
}

// `from` to `to` must turn clockwise on screen by less than half a turn: (0, -1) to (1, 0) spans
// the directions up and to the right.
bool in_cone(Vec2 u, Vec2 from, Vec2 to) {
    return from.cross(u) >= -kConeSlack && u.cross(to) >= -kConeSlack;
}

// A box face may touch an edge only where the outline has a real corner; elsewhere the contact
// belongs to the neighbouring edge, which is what keeps a sliding box from catching on seams.
bool box_axis_allowed(const WorldEdge& e, Vec2 u) {
    if (u.dot(e.normal) >= 1.0 - kConeSlack) return true;
    return (e.convex_a && in_cone(u, e.normal_before, e.normal)) ||
           (e.convex_b && in_cone(u, e.normal, e.normal_after));
}

int edge_axes(const Box& box, const WorldEdge& e, Axis out[6]) {
    double c = box.center.dot(e.normal), r = extent(box, e.normal), a = e.a.dot(e.normal);
    out[0] = {e.normal, c - r - a, true};
    // Separates a box that lies wholly behind the edge. It is not allowed as a contact, so edges
    // never push towards their inner side.
    out[1] = {-e.normal, a - c - r, false};
    double gaps[4];
    box_axis_gaps(box, e.bounds, gaps);
    for (int i = 0; i < 4; ++i)
        out[2 + i] = {kBoxAxes[i], gaps[i], box_axis_allowed(e, kBoxAxes[i])};
    return 6;
}

// Twelve slots hold the eight corners Box2D allows a polygon by default, plus the four box axes. A
// higher limit needs larger arrays in the callers too.
int convex_axes(const Box& box, const WorldGeometry& g, Axis out[12]) {
    int n = 0;
    for (size_t i = 0; i < g.points.size(); ++i) {
        Vec2 normal = g.normals[i];
        out[n++] = {normal, box.center.dot(normal) - extent(box, normal) - g.points[i].dot(normal),
                    true};
    }
    double gaps[4];
    box_axis_gaps(box, g.bounds, gaps);
    for (int i = 0; i < 4; ++i) out[n++] = {kBoxAxes[i], gaps[i], true};
    return n;
}

// The largest gap is the separation if positive, or the least overlap if negative. When no axis
// qualifies, the result is minus infinity and `which` stays unchanged.
double max_gap(const Axis* axes, int count, bool allowed_only, int* which) {
    double best = -kInf;
    for (int i = 0; i < count; ++i) {
        if (allowed_only && !axes[i].allowed) continue;
        if (axes[i].s > best) {
            best = axes[i].s;
            *which = i;
        }
    }
    return best;
}

Rect2 swept_bounds(const Box& box, Vec2 motion, double margin) {
    Rect2 r = box.rect();
    return r.merged(Rect2(r.position + motion, r.size)).grown(margin);
}

}  // namespace

bool is_before(const Hit& a, const Hit& b) {
    constexpr double kSameTime = 1e-12;
    if (a.fraction < b.fraction - kSameTime) return true;
    if (a.fraction > b.fraction + kSameTime) return false;
    // At equal times the normal pointing further up wins, so a floor is preferred to a wall at a
    // shared corner.
    return a.normal.y < b.normal.y;
}

std::optional<Hit> sweep(const Box& box, Vec2 motion, double margin, const WorldGeometry& shape,
                         bool floors_only) {
    if (!shape.outline) {
        Axis axes[12];
        int n = convex_axes(box, shape, axes);
        std::optional<Hit> hit = solve(axes, n, motion, margin);
        // Only the polygon's first contact is considered: a side hit is dropped, not replaced by a
        // later floor hit.
        if (hit && floors_only && !is_floor_normal(hit->normal)) return std::nullopt;
        return hit;
    }
    Rect2 area = swept_bounds(box, motion, margin);
    std::optional<Hit> best;
    for (const WorldEdge& e : shape.edges) {
        if (!e.bounds.intersects(area)) continue;
        Axis axes[6];
        int n = edge_axes(box, e, axes);
        std::optional<Hit> hit = solve(axes, n, motion, margin);
        if (!hit || (floors_only && !is_floor_normal(hit->normal))) continue;
        if (!best || is_before(*hit, *best)) best = hit;
    }
    return best;
}

bool contains(const std::vector<WorldEdge>& edges, Vec2 p) {
    bool inside = false;
    for (const WorldEdge& e : edges) {
        // The one-sided comparison counts a corner shared by two edges once, and skips level
        // edges, which would divide by zero below.
        if ((e.a.y > p.y) != (e.b.y > p.y)) {
            // Where the edge crosses the height of `p`: from (0, 0) to (10, 20) at height 5, x is
            // 2.5. An odd number of crossings to the right means inside.
            double x = e.a.x + (p.y - e.a.y) / (e.b.y - e.a.y) * (e.b.x - e.a.x);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

bool overlaps(const Box& box, const WorldGeometry& shape) {
    Rect2 r = box.rect();
    if (!r.intersects(shape.bounds)) return false;
    int which = 0;
    if (!shape.outline) {
        Axis axes[12];
        int n = convex_axes(box, shape, axes);
        return max_gap(axes, n, false, &which) < 0;
    }
    for (const WorldEdge& e : shape.edges) {
        if (!e.bounds.intersects(r)) continue;
        Axis axes[6];
        edge_axes(box, e, axes);
        if (max_gap(axes, 6, false, &which) < 0) return true;
    }
    // With no edge touching the box, one may still enclose the other; a single point of each
    // settles it.
    return contains(shape.edges, box.center) || r.contains(shape.edges.front().a);
}

std::optional<Push> penetration(const Box& box, const WorldGeometry& shape) {
    Rect2 r = box.rect();
    if (!r.intersects(shape.bounds)) return std::nullopt;
    int which = 0;
    if (!shape.outline) {
        Axis axes[12];
        int n = convex_axes(box, shape, axes);
        double gap = max_gap(axes, n, false, &which);
        if (gap >= 0) return std::nullopt;
        return Push{axes[which].n, -gap};
    }
    if (contains(shape.edges, box.center)) {
        // Deep inside: out through the nearest edge the centre lies across from.
        std::optional<Push> best, best_any;
        for (const WorldEdge& e : shape.edges) {
            Vec2 along = e.b - e.a;
            // The centre's place along the edge, 0 at `a` and 1 at `b`; outside that range the
            // edge is only a fallback.
            double u = (box.center - e.a).dot(along) / along.length_squared();
            // Moves the whole box out, not just its centre: edge at 10, centre at 4 and reach 16
            // give 22.
            double depth = e.a.dot(e.normal) - (box.center.dot(e.normal) - extent(box, e.normal));
            Push p{e.normal, depth};
            if (!best_any || depth < best_any->depth) best_any = p;
            if (u >= 0 && u <= 1 && (!best || depth < best->depth)) best = p;
        }
        return best ? best : best_any;
    }
    std::optional<Push> deepest;
    for (const WorldEdge& e : shape.edges) {
        if (!e.bounds.intersects(r)) continue;
        Axis axes[6];
        edge_axes(box, e, axes);
        if (max_gap(axes, 6, false, &which) >= 0) continue;
        if (box.center.dot(e.normal) < e.a.dot(e.normal)) continue;  // behind: not this side
        // Overlap was decided on all axes, but the push may use only allowed ones, so a seam
        // between edges does not shove the box sideways.
        double gap = max_gap(axes, 6, true, &which);
        if (gap >= 0) continue;
        // Only the deepest push is returned; the caller must test again after moving, as push_out
        // does.
        if (!deepest || -gap > deepest->depth) deepest = Push{axes[which].n, -gap};
    }
    return deepest;
}

}  // namespace engine::detail
