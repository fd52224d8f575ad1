/*
 * Routes input events to controls and keeps the focus, hover, pointer capture and layout state
 * they share. An event first brings the layout up to date, then goes by pointer position or,
 * lacking one, to the focus owner. Pointer events are hit-tested against the root controls from
 * the topmost down, unless an earlier press gave a control the capture. Controls are remembered
 * through handles, and the accessors treat one outside the tree as absent.
 */
#include "engine/ui/gui.h"

#include <algorithm>

#include "engine/app/view.h"
#include "engine/core/scene_tree.h"
#include "engine/input/events.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/control.h"
#include "engine/ui/focus_search.h"

namespace engine {

namespace {

// Layout passes per update: labels that wrap get their height from their width, which can
// change the layout again; more passes than this means a layout that does not settle.
constexpr int kMaxLayoutPasses = 8;

/// The order in which top-level controls are drawn: by screen layer, then tree order.
struct DrawKey {
    int layer = 0;
    std::vector<int> path;
    // Paths compare element by element and a prefix sorts first, so a parent precedes its
    // descendants: {0, 2} < {0, 2, 1} < {1}.
    bool operator<(const DrawKey& o) const {
        return layer != o.layer ? layer < o.layer : path < o.path;
    }
};

// Climbs from the control to the root, collecting sibling indices, then reverses them so that
// comparison starts at the root. The nearest enclosing CanvasLayer sets the layer; outer ones are
// passed over, and without one it stays 0.
DrawKey draw_key(const Node* n) {
    DrawKey key;
    bool layered = false;
    for (const Node* p = n; p && p->parent(); p = p->parent()) {
        key.path.push_back(p->index_in_parent());
        if (auto* l = dynamic_cast<const CanvasLayer*>(p); l && !layered) {
            key.layer = l->layer();
            layered = true;
        }
    }
    std::reverse(key.path.begin(), key.path.end());
    return key;
}

// Here each enclosing layer counts, not just the nearest: one hidden layer anywhere above hides
// the control.
bool layer_visible(const Node* n) {
    for (const Node* p = n; p; p = p->parent())
        if (auto* l = dynamic_cast<const CanvasLayer*>(p); l && !l->is_visible()) return false;
    return true;
}

/// The deepest control at a view point below `c` (c included) that takes pointer events.
Control* hit(Control& c, Vec2 view_point) {
    if (!c.is_visible()) return nullptr;
    Vec2 local = c.to_local(view_point);
    bool inside = c.has_point(local);
    // Children may reach outside their parent, so a miss on the parent ends the search only when
    // it clips. Children are tried last to first, since later siblings are drawn on top.
    if (!c.is_clipping_contents() || inside) {
        const auto& kids = c.children();
        for (size_t i = kids.size(); i-- > 0;)
            if (auto* child = dynamic_cast<Control*>(kids[i].get()))
                if (Control* found = hit(*child, view_point)) return found;
    }
    // The filter is tested after the children, so a control that ignores the pointer can still
    // contain one that takes it.
    if (inside && c.mouse_filter() != MouseFilter::Ignore && c.can_process()) return &c;
    return nullptr;
}

// An empty result is what sends an event down the focus path in on_gui_event().
std::optional<Vec2> pointer_position(const InputEvent& e) {
    if (auto* b = dynamic_cast<const InputEventMouseButton*>(&e)) return b->position;
    if (auto* m = dynamic_cast<const InputEventMouseMotion*>(&e)) return m->position;
    if (auto* w = dynamic_cast<const InputEventMouseWheel*>(&e)) return w->position;
    return std::nullopt;
}

bool is_routed_to_focus(const InputEvent& e) {
    return !dynamic_cast<const InputEventScreenTouch*>(&e) &&
           !dynamic_cast<const InputEventScreenDrag*>(&e) &&
           !dynamic_cast<const InputEventControllerConnection*>(&e);
}

}  // namespace

Gui::Gui(SceneTree& tree) : tree_(tree), view_size_{View::kWidth, View::kHeight} {}
Gui::~Gui() = default;

Gui& Gui::install(SceneTree& tree) {
    if (Gui* g = tree.service<Gui>()) return *g;
    return *tree.add_service(std::make_unique<Gui>(tree));
}

Control* Gui::focus_owner() const {
    Control* f = focus_.get();
    return f && f->is_inside_tree() ? f : nullptr;
}

Control* Gui::hovered() const {
    Control* h = hovered_.get();
    return h && h->is_inside_tree() ? h : nullptr;
}

Control* Gui::capture() const {
    Control* c = capture_.get();
    return c && c->is_inside_tree() ? c : nullptr;
}

void Gui::set_view_size(Vec2 size) {
    if (size == view_size_) return;
    view_size_ = size;
    dirty_ = true;
    // The layout is finished before the signal goes out, so listeners see controls already placed
    // in the new size.
    update_layout();
    view_resized.emit(size);
}

void Gui::add_root(Control* c) {
    roots_.emplace_back(c);
}

void Gui::remove_root(Control* c) {
    // Handles whose control is gone are swept out in the same go.
    std::erase_if(roots_, [c](const Handle<Control>& h) { return !h || h.get() == c; });
}

void Gui::update_layout() {
    for (int pass = 0; pass < kMaxLayoutPasses && dirty_; ++pass) {
        // Cleared before the pass, so a control that marks the layout dirty while being placed
        // gets another pass.
        dirty_ = false;
        // A copy, because placing controls may add or remove roots while the loop runs.
        std::vector<Handle<Control>> roots = roots_;
        for (const auto& r : roots)
            if (Control* c = r.get(); c && c->is_inside_tree()) c->layout_in(view_size_);
    }
    // Reached with the flag still set only when the pass limit ran out; dropping it leaves the
    // layout as it is until something marks it again.
    dirty_ = false;
}

void Gui::frame_end() {
    update_layout();
}

// --- Focus

void Gui::set_focus(Control* c) {
    Control* old = focus_owner();
    if (old == c) return;
    // Stored before the signals, so a focus_exited handler that asks for the owner already gets
    // the new one.
    focus_ = Handle<Control>(c);
    if (old) {
        old->queue_redraw();
        old->focus_exited.emit();
    }
    // The focus_exited handler may have moved the focus elsewhere; then this call must not
    // announce a control that no longer has it.
    if (c && focus_.get() == c) {
        c->queue_redraw();
        for (Control* a = c->parent_control(); a; a = a->parent_control())
            a->descendant_focused(*c);
        c->focus_entered.emit();
    }
}

void Gui::set_hovered(Control* c) {
    Control* old = hovered();
    if (old == c) return;
    hovered_ = Handle<Control>(c);
    if (old) {
        old->queue_redraw();
        old->mouse_exited.emit();
    }
    if (c) {
        c->queue_redraw();
        c->mouse_entered.emit();
    }
}

void Gui::control_exiting(Control* c) {
    if (focus_.get() == c) set_focus(nullptr);
    if (hovered_.get() == c) set_hovered(nullptr);
    if (capture_.get() == c) end_capture(true);
}

void Gui::control_hidden(Control* c) {
    if (Control* f = focus_owner(); f && c->is_ancestor_of(f)) set_focus(nullptr);
    if (Control* h = hovered(); h && c->is_ancestor_of(h)) set_hovered(nullptr);
    if (Control* k = capture(); k && c->is_ancestor_of(k)) end_capture(true);
}

// --- Events

void Gui::on_gui_event(InputEvent& event) {
    // Hit tests and focus navigation read control rectangles, so pending layout changes must be
    // applied first.
    update_layout();
    if (auto pos = pointer_position(event))
        pointer_event(event, *pos);
    else if (is_routed_to_focus(event))
        focus_event(event);
}

// Hidden roots are left out, the rest sorted in drawing order and searched from the end, so the
// first hit is the one seen on top.
Control* Gui::control_at(Vec2 view_point) const {
    std::vector<std::pair<DrawKey, Control*>> order;
    for (const auto& r : roots_)
        if (Control* c = r.get();
            c && c->is_inside_tree() && c->is_visible_in_tree() && layer_visible(c))
            order.emplace_back(draw_key(c), c);
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (Control* found = hit(*it->second, view_point)) return found;
    return nullptr;
}

void Gui::end_capture(bool cancelled) {
    Control* c = capture();
    // Released before the callback, so pointer_cancelled() runs with no capture in place.
    capture_.reset();
    buttons_down_ = 0;
    if (c && cancelled) c->pointer_cancelled();
}

void Gui::pointer_event(InputEvent& event, Vec2 position) {
    auto* button = dynamic_cast<InputEventMouseButton*>(&event);
    auto* motion = dynamic_cast<InputEventMouseMotion*>(&event);
    bool wheel = dynamic_cast<InputEventMouseWheel*>(&event) != nullptr;

    // While a control holds the pointer, buttons and motion go to it alone, wherever the pointer
    // is. The wheel is not held and falls through to the normal routing below.
    if (Control* held = capture()) {
        if (motion && !held->can_process()) return;
        if (motion) {
            // A drag over a descendant of a scroll area becomes a scroll.
            for (Control* a = held->parent_control(); a; a = a->parent_control())
                if (a->can_process() && a->take_over_drag(press_view_, position - press_view_)) {
                    held->pointer_cancelled();
                    capture_ = Handle<Control>(a);
                    held = a;
                    break;
                }
            // Only the holder can be hovered during a hold, so dragging across other controls does
            // not light them up.
            set_hovered(held->has_point(held->to_local(position)) ? held : nullptr);
        }
        if (!wheel) {
            if (held->can_process()) held->gui_input(event);
            event.set_handled();
            // Counts buttons so that the hold outlasts a second one: left down 1, right down 2,
            // left up 1, right up 0, and only then does the capture end.
            if (button) buttons_down_ += button->pressed ? 1 : -1;
            if (button && buttons_down_ <= 0) {
                end_capture(false);
                // A lifted finger leaves no pointer behind, so nothing stays hovered after a
                // touch.
                set_hovered(button->from_touch ? nullptr : control_at(position));
            }
            return;
        }
    }

    Control* target = control_at(position);
    if (!wheel) set_hovered(target);
    if (!target) return;
    // The focus moves before the press is delivered, so the control handles the press already
    // focused.
    if (button && button->pressed && target->focus_mode() != FocusMode::None) target->grab_focus();

    bool stopped = false;
    Control* consumer = nullptr;
    for (Control* c = target; c; c = c->parent_control()) {
        // Controls that ignore the pointer or cannot process are stepped over, and the event still
        // reaches their parents.
        if (c->mouse_filter() == MouseFilter::Ignore || !c->can_process()) continue;
        c->gui_input(event);
        if (event.is_handled()) {
            consumer = c;
            break;
        }
        if (c->mouse_filter() == MouseFilter::Stop) {
            stopped = true;
            consumer = c;
            // The wheel goes on up, so a scroll area scrolls over the buttons in it.
            if (!wheel) break;
        }
    }
    // A stopping control uses up the event even if its handler did nothing with it. This waits
    // until the loop ends, because a wheel event marked earlier would break off at the next
    // parent.
    if (stopped) event.set_handled();
    // Only a press that some control consumed starts a hold; an unclaimed one leaves the pointer
    // free. The press position is kept as the origin for take_over_drag().
    if (button && button->pressed && consumer && event.is_handled()) {
        capture_ = Handle<Control>(consumer);
        press_view_ = position;
        buttons_down_ = 1;
    }
    if (button && !button->pressed && button->from_touch) set_hovered(nullptr);
}

void Gui::focus_event(InputEvent& event) {
    Control* f = focus_owner();
    if (!f || !f->is_visible_in_tree() || !layer_visible(f) || !f->can_process()) return;
    // A handler may free the control it runs in: nothing of it is touched once it consumed.
    for (Control* c = f; c; c = c->parent_control()) {
        if (c->can_process()) c->gui_input(event);
        if (event.is_handled()) return;
    }
    static constexpr std::pair<const char*, Side> kMoves[] = {{"ui_left", Side::Left},
                                                              {"ui_right", Side::Right},
                                                              {"ui_up", Side::Top},
                                                              {"ui_down", Side::Bottom}};
    // Runs only after the focused control and its parents left the event alone. The first matching
    // direction wins, and the press is marked handled even when no neighbour is found.
    for (const auto& [action, side] : kMoves) {
        if (!event.is_action_pressed(action, true)) continue;
        if (Control* next = detail::find_focus_neighbor(*f, side)) next->grab_focus();
        event.set_handled();
        return;
    }
}

}  // namespace engine
