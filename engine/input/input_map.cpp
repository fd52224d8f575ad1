/*
 * Keeps the table of named actions and edits it. Calls that change an action's settings look it up
 * through find_mutable, which logs an unknown name, while find and action_has_event stay silent.
 * Deadzones pass through clamp_deadzone and bindings through in_range on their way in, so what is
 * stored stays inside the limits.
 */
#include "engine/input/input_map.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {

// Keys run 1..511, because 0 is Key::Unknown, while button 0 (A) and axis 0 (LeftX) are real
// inputs. An axis also needs a direction of exactly 1 or -1.
bool in_range(Binding b) {
    switch (b.type) {
        case Binding::Type::Key:
            return b.code > 0 && b.code < kKeyCount;
        case Binding::Type::Button:
            return b.code >= 0 && b.code < kControllerButtonCount;
        case Binding::Type::Axis:
            return b.code >= 0 && b.code < kControllerAxisCount &&
                   (b.direction == 1 || b.direction == -1);
    }
    return false;
}

// NaN would pass through std::clamp unchanged, so it and the infinities become the default 0.5;
// finite values are limited, 1.7 to 1 and -0.2 to 0.
double clamp_deadzone(double deadzone) {
    return std::isfinite(deadzone) ? std::clamp(deadzone, 0.0, 1.0) : InputMap::kDefaultDeadzone;
}

}  // namespace

InputMap InputMap::with_ui_defaults() {
    InputMap map;
    struct Default {
        const char* name;
        std::vector<Key> keys;
        std::vector<ControllerButton> buttons;
    };
    const Default defaults[] = {
        {"ui_left", {Key::Left}, {ControllerButton::DpadLeft}},
        {"ui_right", {Key::Right}, {ControllerButton::DpadRight}},
        {"ui_up", {Key::Up}, {ControllerButton::DpadUp}},
        {"ui_down", {Key::Down}, {ControllerButton::DpadDown}},
        {"ui_accept", {Key::Return, Key::KpEnter, Key::Space}, {ControllerButton::A}},
        {"ui_cancel", {Key::Escape}, {ControllerButton::B}},
    };
    for (const Default& d : defaults) {
        // The action has to exist first, since action_add_event refuses an unknown name.
        map.add_action(d.name);
        for (Key k : d.keys) map.action_add_key(d.name, k);
        for (ControllerButton b : d.buttons) map.action_add_button(d.name, b);
    }
    return map;
}

bool InputMap::add_action(const std::string& name, double deadzone) {
    if (name.empty() || has_action(name)) return false;
    actions_.emplace(name, Action{clamp_deadzone(deadzone), {}});
    return true;
}

void InputMap::erase_action(std::string_view name) {
    auto it = actions_.find(name);
    if (it != actions_.end()) actions_.erase(it);
}

// The pointer stays valid while other actions are added or erased, and ends with the action
// itself.
const Action* InputMap::find(std::string_view name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : &it->second;
}

Action* InputMap::find_mutable(std::string_view name) {
    auto it = actions_.find(name);
    if (it != actions_.end()) return &it->second;
    log_error("input", "unknown action: " + std::string(name));
    return nullptr;
}

void InputMap::action_set_deadzone(std::string_view name, double deadzone) {
    if (Action* a = find_mutable(name)) a->deadzone = clamp_deadzone(deadzone);
}

void InputMap::action_add_event(std::string_view name, Binding binding) {
    Action* a = find_mutable(name);
    if (!a) return;
    if (!in_range(binding)) {
        log_error("input", "input out of range for action " + std::string(name) + ": " +
                               std::to_string(binding.code));
        return;
    }
    // Bindings compare by type, code and direction, so both directions of one axis can be bound,
    // but a repeated binding is dropped silently.
    if (std::find(a->bindings.begin(), a->bindings.end(), binding) == a->bindings.end())
        a->bindings.push_back(binding);
}

bool InputMap::action_has_event(std::string_view name, Binding binding) const {
    const Action* a = find(name);
    return a && std::find(a->bindings.begin(), a->bindings.end(), binding) != a->bindings.end();
}

void InputMap::action_erase_events(std::string_view name) {
    if (Action* a = find_mutable(name)) a->bindings.clear();
}

}  // namespace engine
