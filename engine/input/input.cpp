/*
 * Keeps the state of keys, controllers and named actions, and answers whether an action is held or
 * has just changed. on_event attaches the matching actions to an event and then applies it to the
 * device state; change() compares every action before and after and stamps those that flipped.
 * after_event must follow with the same event object, as it takes the stamps back if the event was
 * handled. The "just pressed" queries compare those stamps with the tick and frame counters, which
 * the begin hooks advance.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/input/events.h"

namespace engine {

namespace {

double beyond_deadzone(double raw, double deadzone) {
    if (raw <= deadzone || deadzone >= 1.0) return 0.0;
    return std::min(1.0, (raw - deadzone) / (1.0 - deadzone));
}

// Key codes index keys_, so they are checked before use; unlike buttons and axes, code 0 is not
// valid here.
bool valid_key(Key k) {
    return static_cast<int>(k) > 0 && static_cast<int>(k) < kKeyCount;
}
bool valid_button(ControllerButton b) {
    return static_cast<int>(b) >= 0 && static_cast<int>(b) < kControllerButtonCount;
}
bool valid_axis(ControllerAxis a) {
    return static_cast<int>(a) >= 0 && static_cast<int>(a) < kControllerAxisCount;
}

}  // namespace

Input::Input() : map_(InputMap::with_ui_defaults()) {}

// Can be called repeatedly: a tree that already has the service gets the same one back.
Input& Input::install(SceneTree& tree) {
    if (Input* found = tree.service<Input>()) return *found;
    return *tree.add_service(std::make_unique<Input>());
}

Input& Input::of(const Node& node) {
    if (SceneTree* tree = node.tree())
        if (Input* found = tree->service<Input>()) return *found;
    log_once("input", "no input service in the tree; nothing reads as pressed");
    // One object shared by every caller without a service, so an action pressed on it from code
    // stays pressed for the others too.
    static Input stand_alone;
    return stand_alone;
}

const Action* Input::known(std::string_view action) const {
    const Action* a = map_.find(action);
    if (!a && report_unknown_) log_once("input", "unknown action: " + std::string(action));
    return a;
}

double Input::axis_raw(Binding binding) const {
    double raw = 0.0;
    // The direction makes a push towards the binding's side positive: -0.8 with direction -1
    // counts as 0.8. A push to the other side turns negative and loses to the initial 0. The
    // strongest device wins.
    for (const auto& [id, device] : devices_)
        raw = std::max(raw, device.axes[binding.code] * binding.direction);
    return raw;
}

Input::Level Input::level(std::string_view name, const Action& action) const {
    bool digital = false;
    double axis = 0.0;
    for (const Binding& b : action.bindings) {
        switch (b.type) {
            case Binding::Type::Key:
                digital = digital || keys_[b.code];
                break;
            case Binding::Type::Button:
                for (const auto& [id, device] : devices_)
                    digital = digital || device.buttons[b.code];
                break;
            case Binding::Type::Axis:
                axis = std::max(axis, axis_raw(b));
                break;
        }
    }
    Level out;
    out.pressed = digital || (axis > action.deadzone && action.deadzone < 1.0);
    // Any held key or button means full strength, whatever the axes read.
    out.strength = digital ? 1.0 : beyond_deadzone(axis, action.deadzone);
    auto st = states_.find(name);
    // action_release clears only the flag and leaves code_strength as it was, so the strength
    // counts only while the flag is set. The larger value wins: a code press of 0.3 does not
    // weaken a stick at 0.5.
    if (st != states_.end() && st->second.code_pressed) {
        out.pressed = true;
        out.strength = std::max(out.strength, st->second.code_strength);
    }
    return out;
}

bool Input::is_action_pressed(std::string_view action) const {
    const Action* a = known(action);
    return a && level(action, *a).pressed;
}

double Input::get_action_strength(std::string_view action) const {
    const Action* a = known(action);
    return a ? level(action, *a).strength : 0.0;
}

double Input::get_axis(std::string_view negative, std::string_view positive) const {
    return get_action_strength(positive) - get_action_strength(negative);
}

bool Input::is_action_just_pressed(std::string_view action) const {
    if (!known(action)) return false;
    auto it = states_.find(action);
    if (it == states_.end()) return false;
    // Stamps name the coming tick and frame. A press during frame 7 is stamped 8, so it reads true
    // throughout frame 8 and false from frame 9. Ticks count separately, so with several ticks in
    // one frame only the first reports it.
    return in_physics_ ? it->second.pressed_tick == ticks_ : it->second.pressed_frame == frames_;
}

bool Input::is_action_just_released(std::string_view action) const {
    if (!known(action)) return false;
    auto it = states_.find(action);
    if (it == states_.end()) return false;
    return in_physics_ ? it->second.released_tick == ticks_ : it->second.released_frame == frames_;
}

void Input::action_press(std::string_view action, double strength) {
    if (!known(action)) return;
    double s = std::isfinite(strength) ? std::clamp(strength, 0.0, 1.0) : 1.0;
    // With no event as cause, no undo record is kept, so no handler can take this edge back.
    change(nullptr, [&] {
        ActionState& st = states_.try_emplace(std::string(action)).first->second;
        st.code_pressed = true;
        st.code_strength = s;
    });
}

void Input::action_release(std::string_view action) {
    if (!known(action)) return;
    change(nullptr, [&] {
        auto it = states_.find(action);
        if (it != states_.end()) it->second.code_pressed = false;
    });
}

// Runs `apply` between two readings of all actions and stamps the differences. The readings are
// paired by position, so `apply` must not alter the action map, nor call change() again, which
// would overwrite scratch_.
template <class F>
void Input::change(const InputEvent* cause, F&& apply) {
    scratch_.clear();
    for (const auto& [name, action] : map_.actions())
        scratch_.push_back(level(name, action).pressed);
    apply();
    size_t i = 0;
    for (const auto& [name, action] : map_.actions()) {
        bool now = level(name, action).pressed;
        // Edges follow the action, not the single binding: with two keys bound to it, pressing the
        // second while the first is held stamps nothing.
        if (now != static_cast<bool>(scratch_[i++])) stamp_edge(name, now, cause);
    }
}

void Input::stamp_edge(const std::string& action, bool press, const InputEvent* cause) {
    ActionState& st = states_.try_emplace(action).first->second;
    uint64_t& tick = press ? st.pressed_tick : st.released_tick;
    uint64_t& frame = press ? st.pressed_frame : st.released_frame;
    // Copies the old stamps through the references, so it must be built before they are
    // overwritten below.
    EventEdge edge{cause, action, press, tick, frame, ticks_ + 1, frames_ + 1};
    // The first tick that starts after now, and the first process phase after now.
    tick = edge.new_tick;
    frame = edge.new_frame;
    if (cause) event_edges_.push_back(std::move(edge));
}

std::vector<ActionMatch> Input::matches_for(const InputEvent& event) const {
    std::vector<ActionMatch> out;
    // Describes this event alone: letting go of one of two held keys is a Release match even
    // though the action stays pressed.
    auto add_digital = [&](Binding b, bool pressed, bool echo) {
        ActionEdge edge = !pressed ? ActionEdge::Release
                          : echo   ? ActionEdge::Repeat
                                   : ActionEdge::Press;
        for (const auto& [name, action] : map_.actions())
            if (std::find(action.bindings.begin(), action.bindings.end(), b) !=
                action.bindings.end())
                out.push_back({name, edge, pressed ? 1.0 : 0.0});
    };
    if (auto* k = dynamic_cast<const InputEventKey*>(&event)) {
        add_digital(Binding::key(k->key), k->pressed, k->echo);
    } else if (auto* b = dynamic_cast<const InputEventControllerButton*>(&event)) {
        add_digital(Binding::button(b->button), b->pressed, false);
    } else if (auto* ax = dynamic_cast<const InputEventControllerAxis*>(&event)) {
        auto dev = devices_.find(ax->device);
        // The stored axis value is still the one before this event, because on_event calls this
        // ahead of apply_event. A device not seen yet counts as centred.
        double old = dev == devices_.end() ? 0.0 : dev->second.axes[static_cast<int>(ax->axis)];
        for (const auto& [name, action] : map_.actions()) {
            for (const Binding& bind : action.bindings) {
                if (bind.type != Binding::Type::Axis || bind.code != static_cast<int>(ax->axis))
                    continue;
                double was = std::max(0.0, old * bind.direction);
                double now = std::max(0.0, ax->value * bind.direction);
                // The axis moved entirely on the side opposite to this binding.
                if (was == 0.0 && now == 0.0) continue;
                bool held_before = was > action.deadzone, held_now = now > action.deadzone;
                // Only crossing the deadzone is an edge. With deadzone 0.5, going from 0.4 to 0.75
                // is a Press of strength 0.5; going on to 0.9 gives None with strength 0.8.
                ActionEdge edge = held_now == held_before ? ActionEdge::None
                                  : held_now              ? ActionEdge::Press
                                                          : ActionEdge::Release;
                out.push_back({name, edge, beyond_deadzone(now, action.deadzone)});
                // One match per action is enough, even if several of its bindings use this axis.
                break;
            }
        }
    } else if (auto* act = dynamic_cast<const InputEventAction*>(&event)) {
        out.push_back({act->action, act->pressed ? ActionEdge::Press : ActionEdge::Release,
                       act->pressed ? act->strength : 0.0});
    }
    return out;
}

void Input::apply_event(InputEvent& event) {
    if (auto* k = dynamic_cast<InputEventKey*>(&event)) {
        if (!k->echo) change(&event, [&] { keys_[static_cast<int>(k->key)] = k->pressed; });
    } else if (auto* b = dynamic_cast<InputEventControllerButton*>(&event)) {
        change(&event,
               [&] { devices_[b->device].buttons[static_cast<int>(b->button)] = b->pressed; });
    } else if (auto* ax = dynamic_cast<InputEventControllerAxis*>(&event)) {
        change(&event, [&] { devices_[ax->device].axes[static_cast<int>(ax->axis)] = ax->value; });
    } else if (auto* act = dynamic_cast<InputEventAction*>(&event)) {
        if (!known(act->action)) return;
        change(&event, [&] {
            ActionState& st = states_.try_emplace(act->action).first->second;
            st.code_pressed = act->pressed;
            st.code_strength = act->pressed ? act->strength : 0.0;
        });
    } else if (auto* c = dynamic_cast<InputEventControllerConnection*>(&event)) {
        if (c->connected) {
            controllers_.insert(c->device);
        } else {
            controllers_.erase(c->device);
            // Dropping the device inside change() gives a release edge to each action that only
            // this controller held.
            change(&event, [&] { devices_.erase(c->device); });
        }
    }
}

void Input::on_event(InputEvent& event) {
    // Numbers out of the platform's range come only from code; they touch no state.
    if (auto* k = dynamic_cast<InputEventKey*>(&event); k && !valid_key(k->key)) return;
    if (auto* b = dynamic_cast<InputEventControllerButton*>(&event); b && !valid_button(b->button))
        return;
    if (auto* ax = dynamic_cast<InputEventControllerAxis*>(&event);
        ax && (!valid_axis(ax->axis) || !std::isfinite(ax->value)))
        return;
    // Must come before apply_event, which overwrites the old axis value that the matches are
    // worked out from.
    event.set_action_matches(matches_for(event));
    apply_event(event);
}

// Hides a handled event's edges from the "just pressed" and "just released" queries; the held
// state stays as applied. The records go in either case, since they point at an event that need
// not outlive its dispatch.
void Input::after_event(InputEvent& event) {
    bool handled = event.is_handled();
    std::erase_if(event_edges_, [&](const EventEdge& e) {
        if (e.event != &event) return false;
        auto it = states_.find(e.action);
        if (handled && it != states_.end()) {
            ActionState& st = it->second;
            uint64_t& tick = e.press ? st.pressed_tick : st.released_tick;
            uint64_t& frame = e.press ? st.pressed_frame : st.released_frame;
            // Puts the old stamp back only if this edge's value is still there: 8 returns to 3 if
            // 3 was replaced, but a stamp since moved to another number is kept.
            if (tick == e.new_tick) tick = e.old_tick;
            if (frame == e.new_frame) frame = e.old_frame;
        }
        return true;
    });
}

void Input::physics_tick_begin(double) {
    // Reaches the number that earlier edges were stamped with, so they become visible in this
    // tick.
    ++ticks_;
    in_physics_ = true;
}

void Input::physics_tick_end(double) {
    // From here the edge queries compare frame stamps again.
    in_physics_ = false;
}

void Input::process_begin(double) {
    ++frames_;
}

}  // namespace engine
