#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/input_event.h"
#include "engine/core/service.h"
#include "engine/input/input_map.h"
#include "engine/input/keys.h"

namespace engine {

class Node;
class SceneTree;

/// The input state of a tree: which actions are held, how strongly, and their press and release
/// edges. It follows every event the tree dispatches (also while paused) and presses from code.
///
/// An action is held while any bound input is held (keys, buttons on any controller, an axis
/// beyond the action's dead zone) or while code holds it; each source counts on its own, so
/// letting go of a key does not end a press from code, and a second press of a held action makes
/// no new edge.
///
/// Edges: a press or release is "just" pressed or released in exactly one physics tick (the first
/// one that starts after it) and in exactly one process frame (the first process phase after it),
/// however many ticks a frame has. Code inside a physics tick reads the tick's edges; all other
/// code reads the frame's (input handlers should ask the event instead). An event that a receiver
/// marks handled makes no edge, so a confirming press does not also jump; what is held still
/// follows the hardware.
class Input : public Service {
  public:
    Input();

    /// The tree's input, added to it when missing.
    static Input& install(SceneTree& tree);
    /// The input of the node's tree. Outside a tree, or in a tree without input, a stand-alone
    /// input that no event reaches (reported once on standard error).
    static Input& of(const Node& node);

    /// The actions; changes apply at once (what is held is worked out anew, without edges).
    InputMap& map() { return map_; }
    const InputMap& map() const { return map_; }

    bool is_action_pressed(std::string_view action) const;
    /// 0..1. Keys, buttons and code presses give their full strength; an axis gives 0 at the dead
    /// zone rising to 1 at full deflection ((value - deadzone) / (1 - deadzone)).
    double get_action_strength(std::string_view action) const;
    /// Strength of `positive` minus strength of `negative`, -1..1.
    double get_axis(std::string_view negative, std::string_view positive) const;
    bool is_action_just_pressed(std::string_view action) const;
    bool is_action_just_released(std::string_view action) const;

    /// Holds the action from code (strength 0..1) until `action_release`.
    void action_press(std::string_view action, double strength = 1.0);
    void action_release(std::string_view action);

    /// Controllers plugged in now (as reported by connection events).
    int connected_controller_count() const { return static_cast<int>(controllers_.size()); }

    /// Whether unknown action names are reported (once each) on standard error; on by default in
    /// builds with assertions.
    void set_report_unknown_actions(bool on) { report_unknown_ = on; }

    void on_event(InputEvent& event) override;
    void after_event(InputEvent& event) override;
    void physics_tick_begin(double dt) override;
    void physics_tick_end(double dt) override;
    void process_begin(double delta) override;

  private:
    static constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();
    struct Device {
        std::bitset<kControllerButtonCount> buttons;
        std::array<double, kControllerAxisCount> axes{};
    };
    struct ActionState {
        bool code_pressed = false;
        double code_strength = 0.0;
        uint64_t pressed_tick = kNever, pressed_frame = kNever;
        uint64_t released_tick = kNever, released_frame = kNever;
    };
    /// An edge an event made, taken back when the event ends handled.
    struct EventEdge {
        const InputEvent* event;
        std::string action;
        bool press;
        uint64_t old_tick, old_frame, new_tick, new_frame;
    };
    struct Level {
        bool pressed = false;
        double strength = 0.0;
    };

    const Action* known(std::string_view action) const;
    Level level(std::string_view name, const Action& action) const;
    double axis_raw(Binding binding) const;
    std::vector<ActionMatch> matches_for(const InputEvent& event) const;
    /// Applies a change of the held inputs and stamps the edges it makes.
    template <class F>
    void change(const InputEvent* cause, F&& apply);
    void stamp_edge(const std::string& action, bool press, const InputEvent* cause);
    void apply_event(InputEvent& event);

    InputMap map_;
    std::bitset<kKeyCount> keys_;
    std::map<int, Device> devices_;
    std::set<int> controllers_;
    std::map<std::string, ActionState, std::less<>> states_;
    std::vector<EventEdge> event_edges_;
    std::vector<char> scratch_;
    uint64_t ticks_ = 0;
    uint64_t frames_ = 0;
    bool in_physics_ = false;
#ifdef NDEBUG
    bool report_unknown_ = false;
#else
    bool report_unknown_ = true;
#endif
};

}  // namespace engine
