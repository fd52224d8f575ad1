// The desert levels 09, 10 and 11: whole runs of the test bot headless, and drawn frames where
// they draw the most: the rocks with their cast shadows, the quicksand's shader at night, the
// greened oasis.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/app.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/io/paths.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"
#include "scripts/level09.h"
#include "scripts/level10.h"
#include "scripts/level11.h"
#include "scripts/wimsel.h"

namespace {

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

using Bau = std::function<std::unique_ptr<Level>()>;

Bau bau(int nummer) {
    if (nummer == 9) return [] { return std::make_unique<Level09>(); };
    if (nummer == 10) return [] { return std::make_unique<Level10>(); };
    return [] { return std::make_unique<Level11>(); };
}

std::string szene(int nummer) {
    return std::string(nummer < 10 ? "scenes/level0" : "scenes/level") + std::to_string(nummer);
}

// Whole runs of the bot through the level, every frame one physics tick and one process frame.
void BM_WuesteHeadless(benchmark::State& state) {
    use_resources();
    const int nummer = static_cast<int>(state.range(0));
    int64_t frames = 0;
    for (auto _ : state) {
        engine::SceneTree tree;
        engine::Input::install(tree);
        engine::PhysicsWorld::of(tree);
        lauf_anlegen(tree);
        tree.set_scene_now(bau(nummer)(), szene(nummer));
        while (!tree.quit_requested() && tree.time() < 120) {
            tree.frame(engine::SceneTree::kPhysicsDelta);
            ++frames;
        }
    }
    state.counters["frames_per_run"] = static_cast<double>(frames) / state.iterations();
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WuesteHeadless)->Arg(9)->Arg(10)->Arg(11)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A drawn frame at 1280 x 720 with the heroine standing at x of the level.
void BM_WuesteGezeichnet(benchmark::State& state) {
    use_resources();
    auto app = std::make_unique<engine::App>(engine::AppConfig{});
    if (!app->init()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    engine::install_renderer(*app);
    engine::install_input(*app);
    engine::PhysicsWorld::of(app->tree());
    lauf_anlegen(app->tree());
    const int nummer = static_cast<int>(state.range(0));
    auto* level = static_cast<Level*>(app->tree().set_scene_now(bau(nummer)(), szene(nummer)));
    engine::Input::of(*level).action_release("rechts");
    level->_wimsel->set_position({static_cast<double>(state.range(1)), 599});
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
// The rocks of the dunes, the second quicksand field, the glowing stones of the oasis.
BENCHMARK(BM_WuesteGezeichnet)
    ->Args({9, 5200})
    ->Args({10, 2500})
    ->Args({11, 3800})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
