#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/keys.h"

namespace engine {

/// One input that drives an action: a physical key, a controller button (any controller), or
/// one direction (-1 or +1) of a controller axis.
struct Binding {
    enum class Type { Key, Button, Axis };
    Type type = Type::Key;
    int code = 0;
    int direction = 0;

    static Binding key(Key k) { return {Type::Key, static_cast<int>(k), 0}; }
    static Binding button(ControllerButton b) { return {Type::Button, static_cast<int>(b), 0}; }
    static Binding axis(ControllerAxis a, int direction) {
        return {Type::Axis, static_cast<int>(a), direction < 0 ? -1 : 1};
    }
    bool operator==(const Binding&) const = default;
};

struct Action {
    /// Axis values at or below this count as not pressed; strength starts above it.
    double deadzone = 0.5;
    std::vector<Binding> bindings;
};

/// The named actions and the inputs bound to each. It may change while the game runs; the input
/// state follows at once.
class InputMap {
  public:
    static constexpr double kDefaultDeadzone = 0.5;

    /// An empty map; `with_ui_defaults()` gives the one the engine starts with.
    InputMap() = default;
    /// The interface navigation actions: ui_left/right/up/down on the arrow keys and the pad's
    /// cross, ui_accept on Enter, keypad Enter, Space and A, ui_cancel on Escape and B.
    static InputMap with_ui_defaults();

    /// Creates the action; false (and nothing changes) when it exists or the name is empty.
    bool add_action(const std::string& name, double deadzone = kDefaultDeadzone);
    void erase_action(std::string_view name);
    bool has_action(std::string_view name) const { return actions_.find(name) != actions_.end(); }
    /// Null for an unknown action.
    const Action* find(std::string_view name) const;
    const std::map<std::string, Action, std::less<>>& actions() const { return actions_; }

    void action_set_deadzone(std::string_view name, double deadzone);
    /// Adds the input to the action (once); refused with a message for an unknown action or an
    /// input outside the platform's range.
    void action_add_event(std::string_view name, Binding binding);
    void action_add_key(std::string_view name, Key key) {
        action_add_event(name, Binding::key(key));
    }
    void action_add_button(std::string_view name, ControllerButton button) {
        action_add_event(name, Binding::button(button));
    }
    void action_add_axis(std::string_view name, ControllerAxis axis, int direction) {
        action_add_event(name, Binding::axis(axis, direction));
    }
    bool action_has_event(std::string_view name, Binding binding) const;
    void action_erase_events(std::string_view name);

  private:
    Action* find_mutable(std::string_view name);

    std::map<std::string, Action, std::less<>> actions_;
};

}  // namespace engine
