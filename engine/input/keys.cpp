/*
 * Converts stored numbers to keys and buttons by a plain cast, which is right only because the
 * enums use SDL's own numbers. The assertions stop the build if the two disagree on a checked
 * value or on a count.
 */
#include "engine/input/keys.h"

#include <SDL.h>

namespace engine {

static_assert(kKeyCount == SDL_NUM_SCANCODES);
// The end of a run of implied values is checked, as it shifts with a slip inside the run: A = 4
// puts Z at 29.
static_assert(static_cast<int>(Key::Z) == SDL_SCANCODE_Z);
static_assert(static_cast<int>(Key::Num0) == SDL_SCANCODE_0);
static_assert(static_cast<int>(Key::F12) == SDL_SCANCODE_F12);
static_assert(static_cast<int>(Key::Up) == SDL_SCANCODE_UP);
static_assert(static_cast<int>(Key::KpEnter) == SDL_SCANCODE_KP_ENTER);
static_assert(static_cast<int>(Key::RightAlt) == SDL_SCANCODE_RALT);
static_assert(kControllerButtonCount == SDL_CONTROLLER_BUTTON_MAX);
static_assert(static_cast<int>(ControllerButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(ControllerButton::Touchpad) == SDL_CONTROLLER_BUTTON_TOUCHPAD);
static_assert(kControllerAxisCount == SDL_CONTROLLER_AXIS_MAX);
static_assert(static_cast<int>(ControllerAxis::TriggerRight) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
static_assert(static_cast<int>(MouseButton::X2) == SDL_BUTTON_X2);

std::optional<Key> key_from_code(int code) {
    if (code <= 0 || code >= kKeyCount) return std::nullopt;
    return static_cast<Key>(code);
}

// Unlike a key, 0 is valid here: it is button A.
std::optional<ControllerButton> button_from_code(int code) {
    if (code < 0 || code >= kControllerButtonCount) return std::nullopt;
    return static_cast<ControllerButton>(code);
}

std::string key_name(Key key) {
    int code = static_cast<int>(key);
    if (code <= 0 || code >= kKeyCount) return "";
    auto scancode = static_cast<SDL_Scancode>(code);
    // The layout's label is what the player sees on the key; without a keymap (no video) it is
    // missing and the scancode's own name stands in.
    SDL_Keycode keycode = SDL_GetKeyFromScancode(scancode);
    // The name is copied into the returned string, as SDL may reuse the buffer behind
    // SDL_GetKeyName on a later call.
    const char* name = keycode != SDLK_UNKNOWN ? SDL_GetKeyName(keycode) : "";
    if (!name || !*name) name = SDL_GetScancodeName(scancode);
    return name ? name : "";
}

}  // namespace engine
