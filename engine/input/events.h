#pragma once

#include <algorithm>
#include <string>

#include "engine/core/input_event.h"
#include "engine/input/keys.h"
#include "engine/math/vec2.h"

// The kinds of input event. Positions are in logical view pixels (1280 x 720, letterbox bars
// outside 0..1280 / 0..720). Controllers are told apart by a device id that stays the same while
// the controller is connected.

namespace engine {

/// A physical key going down, up, or repeating while held (`echo`).
class InputEventKey : public InputEvent {
  public:
    InputEventKey(Key key, bool pressed, bool echo = false, int keycode = 0)
        : key(key), keycode(keycode), pressed(pressed), echo(echo) {}
    Key key;
    /// The layout's key code (what the key types), for display; bindings use `key`.
    int keycode;
    bool pressed;
    bool echo;
};

class InputEventControllerButton : public InputEvent {
  public:
    InputEventControllerButton(ControllerButton button, bool pressed, int device = 0)
        : button(button), pressed(pressed), device(device) {}
    ControllerButton button;
    bool pressed;
    int device;
};

class InputEventControllerAxis : public InputEvent {
  public:
    InputEventControllerAxis(ControllerAxis axis, double value, int device = 0)
        : axis(axis), value(std::clamp(value, -1.0, 1.0)), device(device) {}
    ControllerAxis axis;
    double value;
    int device;
};

/// A controller plugged in or out.
class InputEventControllerConnection : public InputEvent {
  public:
    InputEventControllerConnection(int device, bool connected)
        : device(device), connected(connected) {}
    int device;
    bool connected;
};

class InputEventMouseButton : public InputEvent {
  public:
    InputEventMouseButton(MouseButton button, bool pressed, Vec2 position, bool from_touch = false)
        : button(button), pressed(pressed), position(position), from_touch(from_touch) {}
    MouseButton button;
    bool pressed;
    Vec2 position;
    /// The platform made this press from a tap on a touch screen.
    bool from_touch;
};

class InputEventMouseMotion : public InputEvent {
  public:
    InputEventMouseMotion(Vec2 position, Vec2 relative, bool from_touch = false)
        : position(position), relative(relative), from_touch(from_touch) {}
    Vec2 position;
    Vec2 relative;
    bool from_touch;
};

/// A wheel turn; positive y scrolls up (away from the player), positive x to the right.
class InputEventMouseWheel : public InputEvent {
  public:
    InputEventMouseWheel(Vec2 delta, Vec2 position) : delta(delta), position(position) {}
    Vec2 delta;
    Vec2 position;
};

/// A finger touching or leaving the screen. `index` is small (0 for the first finger down, the
/// lowest free number for each further one) and stays with the finger until it lifts.
class InputEventScreenTouch : public InputEvent {
  public:
    InputEventScreenTouch(int index, Vec2 position, bool pressed)
        : index(index), position(position), pressed(pressed) {}
    int index;
    Vec2 position;
    bool pressed;
};

/// A finger moving on the screen.
class InputEventScreenDrag : public InputEvent {
  public:
    InputEventScreenDrag(int index, Vec2 position, Vec2 relative)
        : index(index), position(position), relative(relative) {}
    int index;
    Vec2 position;
    Vec2 relative;
};

/// A named action pressed or released, sent into the event stream by code (touch buttons, the
/// test bot). When it is dispatched it presses or releases the action like `Input::action_press`.
class InputEventAction : public InputEvent {
  public:
    InputEventAction(std::string action, bool pressed, double strength = 1.0)
        : action(std::move(action)), pressed(pressed), strength(std::clamp(strength, 0.0, 1.0)) {
        set_action_matches({{this->action, pressed ? ActionEdge::Press : ActionEdge::Release,
                             pressed ? this->strength : 0.0}});
    }
    std::string action;
    bool pressed;
    double strength;
};

}  // namespace engine
