/*
 * Prepares and times levels, either as headless bot runs or as drawn frames. Both ways add the
 * same autoloads under --autotest. For drawn frames the caller runs use_resources, then fenster,
 * puts a level into the returned app's tree and hands both to gezeichnet; headless_laeufe does its
 * whole setup itself, once per run.
 */
#include "bench/game/level_messung.h"

#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/io/paths.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"
#include "scripts/level.h"
#include "scripts/wimsel.h"

namespace level_messung {

void use_resources() {
    // The final 0 keeps a driver already set in the environment. SDL looks at these variables when
    // it starts, so they must be set before App::init.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Paths::set_resources(WIMSEL_BENCH_RESOURCES);
}

void lauf_anlegen(engine::SceneTree& tree) {
    tree.set_user_args({"--autotest"});
    tree.add_autoload(std::make_unique<Einstellungen>());
    tree.add_autoload(std::make_unique<Ablauf>());
}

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

void headless_laeufe(benchmark::State& state, const Bau& bau, const std::string& szene) {
    use_resources();
    int64_t frames = 0;
    for (auto _ : state) {
        engine::SceneTree tree;
        engine::Input::install(tree);
        engine::PhysicsWorld::of(tree);
        lauf_anlegen(tree);
        tree.set_scene_now(bau(), szene);
        // The limit ends a run in which quitting is never requested; otherwise this loop would not
        // return.
        while (!tree.quit_requested() && tree.time() < 120) {
            tree.frame(engine::SceneTree::kPhysicsDelta);
            ++frames;
        }
    }
    state.counters["frames_per_run"] = static_cast<double>(frames) / state.iterations();
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

void gezeichnet(benchmark::State& state, engine::App& app, Level& level, engine::Vec2 ort) {
    // The bot stays out of it: she stands where she is put.
    engine::Input::of(level).action_release("rechts");
    level._wimsel->set_position(ort);
    // These frames are not timed. The flag is set again before each one, so she stays put even if
    // a frame clears it.
    for (int i = 0; i < 180; ++i) {
        level._wimsel->frozen = true;
        app.run_frame();
    }
    for (auto _ : state) {
        app.run_frame();
        // Waits until OpenGL has finished, so the drawing itself falls inside the measured time.
        glFinish();
    }
    const engine::RenderStats& stats = engine::Renderer::of(app.tree())->stats();
    state.counters["draw_calls"] = stats.draw_calls;
    state.counters["items"] = stats.items;
}

}  // namespace level_messung
