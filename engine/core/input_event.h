#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What an event does to one named action.
enum class ActionEdge { None, Press, Repeat, Release };

/// One action an event belongs to, with the strength it gives that action (0..1).
struct ActionMatch {
    std::string action;
    ActionEdge edge = ActionEdge::None;
    double strength = 0.0;
};

/// The base of every input event the tree dispatches. The concrete kinds live in engine/input.
/// A receiver that consumes an event marks it handled; dispatch stops there.
///
/// The tree's input service writes down which actions an event belongs to before any receiver
/// sees it, so receivers can ask the event itself about actions.
class InputEvent {
  public:
    virtual ~InputEvent() = default;

    bool is_handled() const { return handled_; }
    void set_handled() { handled_ = true; }

    /// Whether this event presses the action (a bound key or button going down, a bound stick
    /// crossing the dead zone, an action event). Key repeats count only with `allow_echo`.
    bool is_action_pressed(std::string_view action, bool allow_echo = false) const {
        const ActionMatch* m = find_action(action);
        return m && (m->edge == ActionEdge::Press || (allow_echo && m->edge == ActionEdge::Repeat));
    }
    /// Whether this event lets the action go.
    bool is_action_released(std::string_view action) const {
        const ActionMatch* m = find_action(action);
        return m && m->edge == ActionEdge::Release;
    }
    /// Whether this event belongs to the action at all (also a stick moving while held).
    bool is_action(std::string_view action) const { return find_action(action) != nullptr; }
    /// The strength this event gives the action, 0 when it does not belong to it.
    double get_action_strength(std::string_view action) const {
        const ActionMatch* m = find_action(action);
        return m ? m->strength : 0.0;
    }

    const std::vector<ActionMatch>& action_matches() const { return actions_; }
    void set_action_matches(std::vector<ActionMatch> matches) { actions_ = std::move(matches); }

  private:
    const ActionMatch* find_action(std::string_view action) const {
        for (const ActionMatch& m : actions_)
            if (m.action == action) return &m;
        return nullptr;
    }

    bool handled_ = false;
    std::vector<ActionMatch> actions_;
};

}  // namespace engine
