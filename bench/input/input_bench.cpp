#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/scene_tree.h"
#include "engine/input/events.h"
#include "engine/input/input.h"

namespace {

using engine::ControllerAxis;
using engine::ControllerButton;
using engine::Key;

/// A map the size of the game's: the interface actions plus eleven actions with two or three
/// keys, a button and, for four of them, a stick direction.
void add_game_actions(engine::InputMap& map) {
    const char* names[] = {"links",    "rechts", "springen", "hoch", "runter",  "weiter",
                           "vorlesen", "zoom",   "menue",    "neu",  "vollbild"};
    int key = static_cast<int>(Key::A);
    for (int i = 0; i < 11; ++i) {
        map.add_action(names[i], 0.4);
        for (int k = 0; k < 3; ++k) map.action_add_key(names[i], static_cast<Key>(key++));
        map.action_add_button(names[i], static_cast<ControllerButton>(i));
        if (i < 4)
            map.action_add_axis(names[i], i < 2 ? ControllerAxis::LeftX : ControllerAxis::LeftY,
                                i % 2 ? 1 : -1);
    }
}

// What the heroine asks each physics tick: an axis, two held states and one edge.
void BM_HeroinePolling(benchmark::State& state) {
    engine::SceneTree tree;
    engine::Input& in = engine::Input::install(tree);
    add_game_actions(in.map());
    in.action_press("rechts");
    for (auto _ : state) {
        double axis = in.get_axis("links", "rechts");
        bool held = in.is_action_pressed("springen") || in.is_action_pressed("hoch");
        bool jump = in.is_action_just_pressed("springen");
        benchmark::DoNotOptimize(axis);
        benchmark::DoNotOptimize(held);
        benchmark::DoNotOptimize(jump);
    }
}
BENCHMARK(BM_HeroinePolling);

// One key going down and up through a tree with input (the state update and the action lookup
// that every event gets).
void BM_KeyEventThroughTheTree(benchmark::State& state) {
    engine::SceneTree tree;
    engine::Input& in = engine::Input::install(tree);
    add_game_actions(in.map());
    for (auto _ : state) {
        engine::InputEventKey down(Key::C, true), up(Key::C, false);
        tree.dispatch_event(down);
        tree.dispatch_event(up);
    }
}
BENCHMARK(BM_KeyEventThroughTheTree);

// A stick sweeping: the most frequent event a controller sends.
void BM_StickMotionThroughTheTree(benchmark::State& state) {
    engine::SceneTree tree;
    engine::Input& in = engine::Input::install(tree);
    add_game_actions(in.map());
    double v = 0.0;
    for (auto _ : state) {
        v = v > 1.0 ? -1.0 : v + 0.01;
        engine::InputEventControllerAxis e(ControllerAxis::LeftX, v);
        tree.dispatch_event(e);
    }
}
BENCHMARK(BM_StickMotionThroughTheTree);

}  // namespace
