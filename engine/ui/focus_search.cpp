/*
 * Picks the control that directional navigation moves to. An explicit neighbour that can take
 * focus wins at once; otherwise the tree is walked from the enclosing canvas layer, or from the
 * root, to gather candidates. Those are compared by their rectangles in view pixels, first by gap
 * and then by sideways offset. Nothing is cached, so each call sees the tree and the rectangles as
 * they stand.
 */
#include "engine/ui/focus_search.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas_layer.h"

namespace engine::detail {

namespace {

// Neighbours may overlap their edge by this much (rounding, thin negative separations).
constexpr double kOverlap = 2.0;

Node* scope_of(const Control& c) {
    for (Node* p = c.parent(); p; p = p->parent())
        if (dynamic_cast<CanvasLayer*>(p)) return p;
    // Dereferences the tree, so the caller must first make sure that the control is in one.
    return &c.tree()->root();
}

void collect(Node& n, Node& scope, std::vector<Control*>& out) {
    // A nested layer is skipped with its whole subtree; the starting scope is exempt because it
    // may be a layer itself.
    if (&n != &scope && dynamic_cast<CanvasLayer*>(&n)) return;
    // Returning here drops the descendants of a hidden item as well.
    if (auto* item = dynamic_cast<CanvasItem*>(&n); item && !item->is_visible()) return;
    if (auto* c = dynamic_cast<Control*>(&n))
        if (c->focus_mode() == FocusMode::All && c->is_focusable() && c->can_process())
            out.push_back(c);
    for (const auto& child : n.children()) collect(*child, scope, out);
}

/// Whether a clipping ancestor hides the candidate wholly, seen from outside that ancestor
/// (from inside, hidden neighbours are where the scrolling goes next).
bool clipped_away(const Control& c, const Control& from) {
    Rect2 r = c.view_rect();
    for (const Control* a = c.parent_control(); a; a = a->parent_control())
        if (a->is_clipping_contents() && !a->is_ancestor_of(&from) && !r.intersects(a->view_rect()))
            return true;
    return false;
}

Vec2 direction(Side side) {
    switch (side) {
        case Side::Left:
            return {-1, 0};
        case Side::Right:
            return {1, 0};
        case Side::Top:
            return {0, -1};
        case Side::Bottom:
            return {0, 1};
    }
    return {};
}

double gap(const Rect2& a, const Rect2& b) {
    // An axis on which the rectangles overlap counts as 0. Boxes 30 apart across and 40 apart down
    // give 50.
    double dx = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    double dy = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::hypot(dx, dy);
}

}  // namespace

Control* find_focus_neighbor(Control& from, Side side) {
    if (Control* n = from.focus_neighbor(side); n && n->is_focusable() && n->can_process())
        return n;
    if (!from.tree()) return nullptr;
    Node* scope = scope_of(from);
    std::vector<Control*> candidates;
    collect(*scope, *scope, candidates);

    Vec2 dir = direction(side);
    Rect2 a = from.view_rect();
    // How far `from` reaches toward `side`, and how far a rectangle starts in that direction.
    auto front = [&](const Rect2& r) { return std::max(dir.dot(r.position), dir.dot(r.end())); };
    // Projecting on the direction lets one comparison serve all four sides. Toward Left, a box
    // from x 100 to 200 has its front at -100 and its back at -200.
    auto back = [&](const Rect2& r) { return std::min(dir.dot(r.position), dir.dot(r.end())); };
    double edge = front(a);
    Control* best = nullptr;
    double best_gap = std::numeric_limits<double>::infinity();
    double best_offset = best_gap;
    for (Control* c : candidates) {
        if (c == &from || clipped_away(*c, from)) continue;
        Rect2 b = c->view_rect();
        // Toward Right with the edge at 100, a box starting at 98 still counts and one at 97 does
        // not.
        if (back(b) < edge - kOverlap) continue;
        double g = gap(a, b);
        double offset = std::abs(dir.cross(b.center() - a.center()));
        // Gaps within 1e-6 count as equal, so rounding does not decide between aligned controls.
        // On a full tie the earlier one in tree order stays.
        if (g < best_gap - 1e-6 || (g < best_gap + 1e-6 && offset < best_offset)) {
            best = c;
            best_gap = g;
            best_offset = offset;
        }
    }
    return best;
}

}  // namespace engine::detail
