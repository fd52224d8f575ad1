/*
 * Takes SDL events from the app, converts them to the engine's event types and queues them on the
 * tree. handle picks the converter by event type. Window events keep window_size_ current, and
 * pointer and touch positions are mapped with it, so a resize counts for the events handled after
 * it. held_ and fingers_ remember what is down, so that unplugging a controller or losing the
 * focus can queue the missing releases. install_input connects all this to the app.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/app/app.h"
#include "engine/app/view.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/events.h"
#include "engine/input/input.h"

namespace engine {

namespace {
// SDL reports axes as -32768..32767. Dividing by 32767 makes full positive deflection exactly 1;
// the lowest raw value lands just below -1, which is why controller_axis clamps.
constexpr double kAxisMax = 32767.0;
}

SdlInput::SdlInput(SceneTree& tree, SDL_Window* window)
    : tree_(tree), window_size_(View::kWidth, View::kHeight) {
    if (window) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        // An unusable window size is ignored, and the view's own size stays in place.
        if (w > 0 && h > 0) window_size_ = Vec2(w, h);
    }
}

SdlInput::~SdlInput() {
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

void SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            key(e);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // Here SDL gives a device index; the removal, button and axis events carry the
            // instance id instead, which is the key of controllers_ and held_.
            controller_added(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            controller_removed(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            controller_button(e);
            break;
        case SDL_CONTROLLERAXISMOTION:
            controller_axis(e);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            mouse(e);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            finger(e);
            break;
        case SDL_WINDOWEVENT:
            window(e);
            break;
        default:
            break;
    }
}

Vec2 SdlInput::to_view(double x, double y) const {
    return View::to_view(Vec2(x, y), window_size_);
}

// View units per window pixel: with a viewport twice as wide as the view this is 0.5, so a mouse
// move of 10 pixels counts as 5 units.
double SdlInput::view_scale() const {
    return View::kWidth / View::viewport(window_size_).size.x;
}

void SdlInput::key(const SDL_Event& e) {
    int code = e.key.keysym.scancode;
    // An event can carry a keycode without a scancode; the position is then looked up in the
    // current layout. If that finds nothing, the code is still 0 and key_from_code refuses it.
    if (code == SDL_SCANCODE_UNKNOWN) code = SDL_GetScancodeFromKey(e.key.keysym.sym);
    std::optional<Key> k = key_from_code(code);
    if (!k) return;
    tree_.push_event(std::make_unique<InputEventKey>(*k, e.type == SDL_KEYDOWN, e.key.repeat != 0,
                                                     e.key.keysym.sym));
}

void SdlInput::controller_added(int device_index) {
    SDL_GameController* controller = SDL_GameControllerOpen(device_index);
    if (!controller) {
        log_error("input", std::string("controller could not be opened: ") + SDL_GetError());
        return;
    }
    int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // A controller that is already known makes no second connection event.
    if (!controllers_.emplace(id, controller).second) {
        SDL_GameControllerClose(controller);  // already open: drop the extra reference
        return;
    }
    tree_.push_event(std::make_unique<InputEventControllerConnection>(id, true));
}

void SdlInput::controller_removed(int id) {
    // Whatever it still holds is let go first, so no action stays pressed.
    if (auto it = held_.find(id); it != held_.end()) {
        for (int b = 0; b < kControllerButtonCount; ++b)
            if (it->second.buttons[b])
                tree_.push_event(std::make_unique<InputEventControllerButton>(
                    static_cast<ControllerButton>(b), false, id));
        // Comparing with exactly 0.0 is enough, since a raw 0 is stored as 0.0 and an axis at rest
        // there needs no event.
        for (int a = 0; a < kControllerAxisCount; ++a)
            if (it->second.axes[a] != 0.0)
                tree_.push_event(std::make_unique<InputEventControllerAxis>(
                    static_cast<ControllerAxis>(a), 0.0, id));
        held_.erase(it);
    }
    // The disconnection is queued after the releases, and only for a controller that was opened
    // here, so it pairs with an earlier connection event.
    if (auto it = controllers_.find(id); it != controllers_.end()) {
        SDL_GameControllerClose(it->second);
        controllers_.erase(it);
        tree_.push_event(std::make_unique<InputEventControllerConnection>(id, false));
    }
}

void SdlInput::controller_button(const SDL_Event& e) {
    std::optional<ControllerButton> b = button_from_code(e.cbutton.button);
    if (!b) return;
    bool pressed = e.type == SDL_CONTROLLERBUTTONDOWN;
    // Remembered so that controller_removed knows what to release; the first event from a
    // controller creates its entry.
    held_[e.cbutton.which].buttons[static_cast<int>(*b)] = pressed;
    tree_.push_event(std::make_unique<InputEventControllerButton>(*b, pressed, e.cbutton.which));
}

void SdlInput::controller_axis(const SDL_Event& e) {
    // The index goes into a fixed array and an enum cast below, so an axis beyond the six known
    // ones stops here.
    if (e.caxis.axis >= kControllerAxisCount) return;
    double value = std::clamp(e.caxis.value / kAxisMax, -1.0, 1.0);
    held_[e.caxis.which].axes[e.caxis.axis] = value;
    tree_.push_event(std::make_unique<InputEventControllerAxis>(
        static_cast<ControllerAxis>(e.caxis.axis), value, e.caxis.which));
}

void SdlInput::mouse(const SDL_Event& e) {
    if (e.type == SDL_MOUSEMOTION) {
        // Movement is only scaled, not sent through to_view: it is a difference, and the offset of
        // the letterbox must not enter it.
        double s = view_scale();
        tree_.push_event(std::make_unique<InputEventMouseMotion>(
            to_view(e.motion.x, e.motion.y), Vec2(e.motion.xrel * s, e.motion.yrel * s),
            e.motion.which == SDL_TOUCH_MOUSEID));
    } else if (e.type == SDL_MOUSEWHEEL) {
        // With flipped scrolling SDL reports the opposite sign; multiplying by -1 brings both
        // settings to the same direction.
        double flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0 : 1.0;
        tree_.push_event(std::make_unique<InputEventMouseWheel>(
            Vec2(e.wheel.preciseX * flip, e.wheel.preciseY * flip),
            to_view(e.wheel.mouseX, e.wheel.mouseY)));
    } else {
        // Buttons outside 1..5 have no MouseButton value.
        if (e.button.button < SDL_BUTTON_LEFT || e.button.button > SDL_BUTTON_X2) return;
        tree_.push_event(std::make_unique<InputEventMouseButton>(
            static_cast<MouseButton>(e.button.button), e.type == SDL_MOUSEBUTTONDOWN,
            to_view(e.button.x, e.button.y), e.button.which == SDL_TOUCH_MOUSEID));
    }
}

// Finger ids are matched together with their touch device, as two devices may use the same id.
SdlInput::Finger* SdlInput::find_finger(int64_t touch, int64_t id) {
    for (Finger& f : fingers_)
        if (f.touch == touch && f.id == id) return &f;
    return nullptr;
}

// Gives the smallest index not in use: with 0 and 2 down it is 1. The search ends at
// fingers_.size() at the latest.
int SdlInput::free_finger_index() const {
    for (int index = 0;; ++index)
        if (std::none_of(fingers_.begin(), fingers_.end(),
                         [&](const Finger& f) { return f.index == index; }))
            return index;
}

void SdlInput::finger(const SDL_Event& e) {
    const SDL_TouchFingerEvent& t = e.tfinger;
    if (t.touchId == SDL_MOUSE_TOUCHID) return;  // touches the platform made up from the mouse
    // Normalised to the window; a finger may end outside it (below 0 or above 1).
    Vec2 position = to_view(t.x * window_size_.x, t.y * window_size_.y);
    Finger* f = find_finger(t.touchId, t.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        // A repeated down for a known finger is ignored, so it keeps its index and makes no second
        // press.
        if (f) return;
        Finger added{t.touchId, t.fingerId, free_finger_index(), position};
        fingers_.push_back(added);
        tree_.push_event(std::make_unique<InputEventScreenTouch>(added.index, position, true));
        return;
    }
    if (!f) return;  // a finger that went down before we listened
    if (e.type == SDL_FINGERMOTION) {
        // Both positions are already in view coordinates, so the difference needs no scaling.
        Vec2 relative = position - f->position;
        f->position = position;
        tree_.push_event(std::make_unique<InputEventScreenDrag>(f->index, position, relative));
        return;
    }
    // f points into fingers_, so the event is made before the entry is erased. Erasing it frees
    // the index for the next finger.
    tree_.push_event(std::make_unique<InputEventScreenTouch>(f->index, position, false));
    std::erase_if(fingers_,
                  [&](const Finger& g) { return g.touch == t.touchId && g.id == t.fingerId; });
}

// Once the list is empty, a late motion or lift of one of these fingers finds no entry in finger()
// and is dropped, so the release is not sent twice.
void SdlInput::release_fingers() {
    for (const Finger& f : fingers_)
        tree_.push_event(std::make_unique<InputEventScreenTouch>(f.index, f.position, false));
    fingers_.clear();
}

void SdlInput::window(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // A size without area is skipped and the last usable one kept, because view_scale
            // divides by the viewport derived from it.
            if (e.window.data1 > 0 && e.window.data2 > 0)
                window_size_ = Vec2(e.window.data1, e.window.data2);
            break;
        // A lift after the focus went elsewhere may never reach us; no finger stays down for good.
        case SDL_WINDOWEVENT_FOCUS_LOST:
            release_fingers();
            break;
        default:
            break;
    }
}

void install_input(App& app) {
    Input::install(app.tree());
    auto* sdl = app.tree().add_service(std::make_unique<SdlInput>(app.tree(), app.window()));
    // The sink holds a bare pointer to a service the tree owns, so it may run only while that
    // service lives.
    app.add_event_sink([sdl](const SDL_Event& e) { sdl->handle(e); });
}

bool is_mobile_platform() {
    const char* platform = SDL_GetPlatform();
    return std::strcmp(platform, "Android") == 0 || std::strcmp(platform, "iOS") == 0;
}

}  // namespace engine
