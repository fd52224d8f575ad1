#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/math/vec2.h"

namespace engine {

class Control;
class InputEvent;
class SceneTree;

/// The interface phase of a tree's event dispatch, its focus and its layout.
///
/// Between the input and the unhandled phases it routes every event:
/// - pointer events (mouse buttons, motion, wheel; taps arrive as mouse events marked
///   `from_touch`) go to the topmost control under the pointer, then up its parents as their
///   mouse filters say; a press makes that control hold the pointer until the release;
/// - every other event (keys, pad, sticks, injected actions) goes to the focused control and up
///   its parents; when none consumes a ui_left/right/up/down press (key repeats included), the
///   focus moves to the nearest focusable control in that direction.
/// Events a control consumes are marked handled, so they make no "just pressed" edge for game
/// code. Touch events (`InputEventScreenTouch`/`Drag`) are not routed; controls see taps as the
/// mouse events made from them.
///
/// Controls that cannot process (pausable ones while the tree is paused) get no events and are
/// skipped by navigation; controls under a node that runs always keep working.
class Gui : public Service {
  public:
    explicit Gui(SceneTree& tree);
    ~Gui() override;

    /// The tree's interface, added to it when missing (controls do this when they enter).
    static Gui& install(SceneTree& tree);

    /// The control with the keyboard and pad focus, or null.
    Control* focus_owner() const;
    /// The control under the pointer, or null.
    Control* hovered() const;

    /// The size of the view that top-level controls are laid out in (1280 x 720).
    Vec2 view_size() const { return view_size_; }
    /// Lays out the top-level controls in a new view size and tells `view_resized`.
    void set_view_size(Vec2 size);
    Signal<Vec2> view_resized;

    /// Lays out every control whose layout changed, now.
    void update_layout();

    void on_gui_event(InputEvent& event) override;
    void frame_end() override;

  private:
    friend class Control;

    void add_root(Control* c);
    void remove_root(Control* c);
    void mark_dirty() { dirty_ = true; }
    void control_exiting(Control* c);
    void control_hidden(Control* c);
    void set_focus(Control* c);
    void set_hovered(Control* c);

    void pointer_event(InputEvent& event, Vec2 position);
    void focus_event(InputEvent& event);
    /// The topmost control under a view point that takes pointer events, or null.
    Control* control_at(Vec2 view_point) const;
    Control* capture() const;
    void end_capture(bool cancelled);

    SceneTree& tree_;
    std::vector<Handle<Control>> roots_;
    Handle<Control> focus_;
    Handle<Control> hovered_;
    Handle<Control> capture_;
    Vec2 press_view_;
    int buttons_down_ = 0;
    Vec2 view_size_;
    bool dirty_ = true;
};

}  // namespace engine
