#pragma once

#include <optional>
#include <string>

namespace engine {

/// A physical key, by its position on the keyboard. The numbers are the platform's (USB HID)
/// scancodes; these are the ones with a name here, any other number below kKeyCount is valid too.
// clang-format off
enum class Key : int {
    Unknown = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num1 = 30, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, Num0,
    Return = 40, Escape = 41, Backspace = 42, Tab = 43, Space = 44,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Right = 79, Left = 80, Down = 81, Up = 82,
    KpEnter = 88,
    LeftCtrl = 224, LeftShift = 225, LeftAlt = 226, RightCtrl = 228, RightShift = 229, RightAlt = 230,
};
// clang-format on
constexpr int kKeyCount = 512;

/// The standard controller layout (the platform's game-controller numbering).
enum class ControllerButton : int {
    A = 0,
    B = 1,
    X = 2,
    Y = 3,
    Back = 4,
    Guide = 5,
    Start = 6,
    LeftStick = 7,
    RightStick = 8,
    LeftShoulder = 9,
    RightShoulder = 10,
    DpadUp = 11,
    DpadDown = 12,
    DpadLeft = 13,
    DpadRight = 14,
    Misc1 = 15,
    Paddle1 = 16,
    Paddle2 = 17,
    Paddle3 = 18,
    Paddle4 = 19,
    Touchpad = 20,
};
constexpr int kControllerButtonCount = 21;

/// Sticks run -1..1 (x to the right, y down); triggers 0..1.
enum class ControllerAxis : int { LeftX = 0, LeftY, RightX, RightY, TriggerLeft, TriggerRight };
constexpr int kControllerAxisCount = 6;

enum class MouseButton : int { Left = 1, Middle = 2, Right = 3, X1 = 4, X2 = 5 };

/// The key for a stored number, or nothing when the number is no scancode.
std::optional<Key> key_from_code(int code);
/// The button for a stored number, or nothing when the number is no standard button.
std::optional<ControllerButton> button_from_code(int code);

/// The platform's name for the key as labelled in the active keyboard layout ("F11", "R",
/// "Left", "Return"); its scancode name when the layout gives none; "" for no key.
std::string key_name(Key key);

}  // namespace engine
