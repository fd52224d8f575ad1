// Level 01: simulated frames per second headless, drawn frames per second at its main places on
// the machine's OpenGL, and the time from an empty process state to its first drawn frame.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "engine/app/app.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/io/paths.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "scenes/registry.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"
#include "scripts/level01.h"

namespace {

using engine::Vec2;

void use_resources() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Paths::set_resources(WIMSEL_BENCH_RESOURCES);
}

void lauf_anlegen(engine::SceneTree& tree) {
    tree.set_user_args({"--autotest"});
    tree.add_autoload(std::make_unique<Einstellungen>());
    tree.add_autoload(std::make_unique<Ablauf>());
}

// The game's window with its renderer, input and the run's objects; null when no OpenGL.
std::unique_ptr<engine::App> fenster(benchmark::State& state) {
    auto app = std::make_unique<engine::App>(engine::AppConfig{});
    if (!app->init()) {
        state.SkipWithError("no OpenGL context");
        return nullptr;
    }
    engine::install_renderer(*app);
    engine::install_input(*app);
    engine::PhysicsWorld::of(app->tree());
    lauf_anlegen(app->tree());
    return app;
}

Level01* level_anlegen(engine::SceneTree& tree) {
    return static_cast<Level01*>(tree.set_scene_now(std::make_unique<Level01>(), "scenes/level01"));
}

// Whole runs of the test bot through the level, headless: every frame is one physics tick
// and one process frame of the level, the heroine, Pips, the pickups and the story.
void BM_Level01Headless(benchmark::State& state) {
    use_resources();
    int64_t frames = 0;
    for (auto _ : state) {
        engine::SceneTree tree;
        engine::Input::install(tree);
        engine::PhysicsWorld::of(tree);
        lauf_anlegen(tree);
        level_anlegen(tree);
        while (!tree.quit_requested() && tree.time() < 120) {
            tree.frame(engine::SceneTree::kPhysicsDelta);
            ++frames;
        }
    }
    state.counters["frames_per_run"] = static_cast<double>(frames) / state.iterations();
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Level01Headless)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// A drawn frame at 1280 x 720 with the heroine standing at x (the camera settled on her).
void BM_Level01Gezeichnet(benchmark::State& state) {
    use_resources();
    std::unique_ptr<engine::App> app = fenster(state);
    if (!app) return;
    Level01* level = level_anlegen(app->tree());
    const double x = static_cast<double>(state.range(0));
    // The bot stays out of it: she stands where she is put.
    engine::Input::of(*level).action_release("rechts");
    level->_wimsel->set_position({x, x < 600 ? 320.5 : 599});
    for (int i = 0; i < 180; ++i) {
        level->_wimsel->frozen = true;
        app->run_frame();
    }
    for (auto _ : state) {
        app->run_frame();
        glFinish();
    }
    const engine::RenderStats& stats = engine::Renderer::of(app->tree())->stats();
    state.counters["draw_calls"] = stats.draw_calls;
    state.counters["items"] = stats.items;
}
// The start, the first mushroom, the stream and Liora.
BENCHMARK(BM_Level01Gezeichnet)
    ->Arg(482)
    ->Arg(1800)
    ->Arg(2800)
    ->Arg(4700)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// From nothing to the first drawn frame of the level: the window and GL context, the renderer,
// the run's objects, the level's set-up and its first frame drawn.
void BM_Level01ErstesBild(benchmark::State& state) {
    use_resources();
    for (auto _ : state) {
        engine::Texture::release_unused();
        std::unique_ptr<engine::App> app = fenster(state);
        if (!app) return;
        register_scenes(app->tree().registry());
        app->tree().change_scene_now("scenes/level01");
        app->run_frame();
        glFinish();
    }
}
BENCHMARK(BM_Level01ErstesBild)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
