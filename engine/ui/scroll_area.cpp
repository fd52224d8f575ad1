/*
 * Shows children taller than itself through a clipped window, moved by wheel, keys, bar or content
 * drag. These all end in set_scroll(), which limits the offset and queues the layout that shifts
 * the children. Pointer drags keep their state between a press and its release or cancellation. A
 * newly focused descendant is remembered and scrolled into view only after the next layout has
 * placed it.
 */
#include "engine/ui/scroll_area.h"

#include <algorithm>
#include <cmath>

#include "engine/input/events.h"
#include "engine/ui/style_box.h"

namespace engine {

namespace {
constexpr std::string_view kScrollTypes[] = {"ScrollArea"};
// A drag must go this far, mostly up or down, before it scrolls instead of pressing.
constexpr double kDragStart = 10.0;
// Space kept above and below a control scrolled into view.
constexpr double kFollowMargin = 8.0;
}  // namespace

ScrollArea::ScrollArea() {
    set_mouse_filter(MouseFilter::Stop);
    set_focus_mode(FocusMode::All);
    // Clipping matters for input too: the Gui hit test does not enter children at points outside a
    // clipping control.
    set_clip_contents(true);
}

std::span<const std::string_view> ScrollArea::theme_types() const {
    return kScrollTypes;
}

double ScrollArea::content_height() const {
    double h = 0.0;
    // Children share the same place instead of stacking, so the tallest one sets the height.
    for (Control* c : placed_children()) h = std::max(h, c->combined_minimum_size().y);
    return h;
}

double ScrollArea::max_scroll() const {
    return std::max(0.0, content_height() - size().y);
}

void ScrollArea::set_scroll(double y) {
    // NaN would slip through the clamp, so any non-finite value, infinity included, becomes 0.
    double s = std::clamp(std::isfinite(y) ? y : 0.0, 0.0, max_scroll());
    if (s == scroll_) return;
    scroll_ = s;
    queue_redraw();
    queue_layout();
}

Vec2 ScrollArea::content_minimum_size() const {
    // No height is demanded, since content that does not fit scrolls; the bar's width is reserved
    // even when no bar shows.
    return {largest_child_minimum().x + bar_width(), 0.0};
}

void ScrollArea::layout_children() {
    // The content may have shrunk or the area grown since the last scroll. Assigned directly,
    // because set_scroll() would queue another layout.
    scroll_ = std::clamp(scroll_, 0.0, max_scroll());
    double width = std::max(size().x - bar_width(), 0.0);
    double height = std::max(content_height(), size().y);
    for (Control* c : placed_children())
        fit_child_in_rect(*c, {0, -std::round(scroll_), width, height});
    // Once the content is placed, a newly focused control can be scrolled into view; moving
    // the scroll asks for another pass.
    if (Control* c = follow_.get()) {
        // Cleared first, so the pass that the scroll may ask for does not follow the control
        // again. The ancestor test covers a control that has left this area meanwhile.
        follow_.reset();
        if (is_ancestor_of(c)) ensure_visible(*c);
    }
}

void ScrollArea::ensure_visible(Control& descendant) {
    // The descendant's place relative to the content's top, so a stale layout cannot mislead.
    Rect2 r = view_transform().inverse().apply(descendant.view_rect());
    double top = r.top() + scroll_, bottom = r.bottom() + scroll_;
    double s = scroll_;
    // In an area 100 high at scroll 0, a control from 150 to 180 gives 180 + 8 - 100 = 88. The top
    // is checked last, so it wins when the control is too tall to fit.
    if (bottom + kFollowMargin > s + size().y) s = bottom + kFollowMargin - size().y;
    if (top - kFollowMargin < s) s = top - kFollowMargin;
    set_scroll(s);
}

void ScrollArea::descendant_focused(Control& descendant) {
    // Laid out first: the page may have been built this frame.
    follow_ = Handle<Control>(&descendant);
    queue_layout();
}

Rect2 ScrollArea::grabber_rect() const {
    double max = max_scroll();
    if (max <= 0.0 || size().y <= 0.0) return {};
    double total = max + size().y;
    // The length shows the visible part of the content but not less than 40, or the area's height
    // if smaller. Height 200 with content 800 gives 50; at scroll 300 of 600 the grabber starts at
    // 150 * 300 / 600 = 75.
    double len = std::max(size().y * size().y / total, std::min(40.0, size().y));
    double y = (size().y - len) * scroll_ / max;
    return {size().x - bar_width(), y, bar_width(), len};
}

void ScrollArea::scroll_bar_to(double local_y) {
    Rect2 g = grabber_rect();
    double room = size().y - g.size.y;
    // The inverse of grabber_rect(): with those numbers and a grip of 25, a pointer at 100 gives
    // 75 / 150 * 600 = 300.
    if (room > 0.0) set_scroll((local_y - bar_grip_) / room * max_scroll());
}

void ScrollArea::gui_input(InputEvent& event) {
    if (auto* w = dynamic_cast<InputEventMouseWheel*>(&event)) {
        // With nothing to scroll the wheel stays unhandled, so an enclosing area can use it.
        // Otherwise it is taken even at an end.
        if (w->delta.y == 0.0 || max_scroll() <= 0.0) return;
        event.set_handled();
        set_scroll(scroll_ - w->delta.y * theme_constant("scroll_step"));
        return;
    }
    if (auto* b = dynamic_cast<InputEventMouseButton*>(&event)) {
        if (b->button != MouseButton::Left) return;
        // Handling the press makes Gui give this control the capture, which brings the later
        // motion and the release here.
        event.set_handled();
        if (!b->pressed) {
            drag_ = Drag::None;
            queue_redraw();
            return;
        }
        Vec2 local = to_local(b->position);
        Rect2 g = grabber_rect();
        if (g.has_area() && local.x >= g.left()) {
            drag_ = Drag::Bar;
            // A press on the grabber keeps the point where it was caught; elsewhere on the track,
            // half the length centres the grabber on the pointer.
            bar_grip_ = g.contains(local) ? local.y - g.top() : g.size.y / 2;
            scroll_bar_to(local.y);
        } else {
            drag_ = Drag::Content;
            drag_from_y_ = b->position.y;
            drag_from_scroll_ = scroll_;
        }
        queue_redraw();
        return;
    }
    if (auto* m = dynamic_cast<InputEventMouseMotion*>(&event)) {
        if (drag_ == Drag::None) return;
        event.set_handled();
        if (drag_ == Drag::Bar)
            scroll_bar_to(to_local(m->position).y);
        else
            set_scroll(drag_from_scroll_ - (m->position.y - drag_from_y_));
        return;
    }
    if (!has_focus()) return;
    double step = theme_constant("scroll_step");
    // At an end the key is not taken, so the focus moves on to what lies beyond.
    if (event.is_action_pressed("ui_down", true) && scroll_ < max_scroll()) {
        event.set_handled();
        set_scroll(scroll_ + step);
    } else if (event.is_action_pressed("ui_up", true) && scroll_ > 0.0) {
        event.set_handled();
        set_scroll(scroll_ - step);
    }
}

// Gui asks this of the holder's ancestors, with the whole motion since the press. (4, -12) is
// taken over, (15, -12) is not, being mostly sideways. After true, the same motion event reaches
// gui_input(), so the content catches up with the distance already covered.
bool ScrollArea::take_over_drag(Vec2 press_view, Vec2 motion) {
    if (max_scroll() <= 0.0 || std::abs(motion.y) < kDragStart ||
        std::abs(motion.y) < std::abs(motion.x))
        return false;
    drag_ = Drag::Content;
    drag_from_y_ = press_view.y;
    drag_from_scroll_ = scroll_;
    return true;
}

void ScrollArea::pointer_cancelled() {
    drag_ = Drag::None;
}

void ScrollArea::draw_control(Canvas& canvas) {
    Rect2 rect{{0, 0}, size()};
    if (auto panel = theme_style("panel")) panel->draw(canvas, rect);
    Rect2 g = grabber_rect();
    // An empty grabber means nothing to scroll, so the track is left out too.
    if (!g.has_area()) return;
    if (auto track = theme_style("scroll")) track->draw(canvas, {g.left(), 0, g.size.x, size().y});
    if (auto grabber = theme_style("grabber")) grabber->draw(canvas, g);
}

}  // namespace engine
