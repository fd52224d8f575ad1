#pragma once

#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/input/events.h"
#include "engine/input/input.h"

namespace test {

/// A tree with input and two game-like actions on Space: "jump" (also the pad's A) and
/// "confirm".
struct InputRig {
    InputRig() : input(engine::Input::install(tree)) {
        input.map().add_action("jump");
        input.map().action_add_key("jump", engine::Key::Space);
        input.map().action_add_button("jump", engine::ControllerButton::A);
        input.map().add_action("confirm");
        input.map().action_add_key("confirm", engine::Key::Space);
    }

    void key(engine::Key k, bool pressed) {
        tree.push_event(std::make_unique<engine::InputEventKey>(k, pressed));
    }
    void button(engine::ControllerButton b, bool pressed, int device = 0) {
        tree.push_event(std::make_unique<engine::InputEventControllerButton>(b, pressed, device));
    }
    void axis(engine::ControllerAxis a, double value, int device = 0) {
        tree.push_event(std::make_unique<engine::InputEventControllerAxis>(a, value, device));
    }
    /// One frame with exactly `ticks` physics ticks.
    void frame(int ticks = 1) { tree.frame(ticks * engine::SceneTree::kPhysicsDelta); }

    engine::SceneTree tree;
    engine::Input& input;
};

}  // namespace test
