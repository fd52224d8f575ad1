#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/service.h"
#include "engine/input/keys.h"
#include "engine/math/vec2.h"

union SDL_Event;
struct SDL_Window;
struct _SDL_GameController;

namespace engine {

class App;
class SceneTree;

/// Turns the platform's events into engine events and queues them on the tree: keys, controller
/// buttons and axes, controllers plugged in (opened) and out (closed, with releases for whatever
/// they held), mouse buttons, motion and wheel, and touches with small finger indexes. Pointer
/// and touch positions are mapped through the letterbox into view coordinates.
///
/// It is a service only so that the tree owns it: it closes its controllers before the platform
/// shuts down.
class SdlInput : public Service {
  public:
    /// Without a window, window coordinates are view coordinates until a resize event says
    /// otherwise.
    SdlInput(SceneTree& tree, SDL_Window* window);
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void handle(const SDL_Event& event);

  private:
    struct Held {
        std::bitset<kControllerButtonCount> buttons;
        std::array<double, kControllerAxisCount> axes{};
    };
    struct Finger {
        int64_t touch;
        int64_t id;
        int index;
        Vec2 position;
    };

    Vec2 to_view(double x, double y) const;
    double view_scale() const;
    void key(const SDL_Event& e);
    void controller_added(int device_index);
    void controller_removed(int id);
    void controller_button(const SDL_Event& e);
    void controller_axis(const SDL_Event& e);
    void mouse(const SDL_Event& e);
    void finger(const SDL_Event& e);
    void window(const SDL_Event& e);
    void release_fingers();
    Finger* find_finger(int64_t touch, int64_t id);
    int free_finger_index() const;

    SceneTree& tree_;
    Vec2 window_size_;
    std::map<int, _SDL_GameController*> controllers_;
    std::map<int, Held> held_;
    std::vector<Finger> fingers_;
};

/// Gives the app's tree its input: the Input service and the translation of the app's events.
/// Call after `App::init()` and before anything that sets up actions.
void install_input(App& app);

/// Whether the game runs on a phone or tablet operating system.
bool is_mobile_platform();

}  // namespace engine
