// Level 01: simulated frames per second headless, drawn frames per second at its main places on
// the machine's OpenGL, and the time from an empty process state to its first drawn frame.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>

#include "bench/game/level_messung.h"
#include "engine/core/scene_tree.h"
#include "engine/render/texture.h"
#include "scenes/registry.h"
#include "scripts/level01.h"

namespace {

using namespace level_messung;

// Whole runs of the test bot through the level, headless: every frame is one physics tick
// and one process frame of the level, the heroine, Pips, the pickups and the story.
void BM_Level01Headless(benchmark::State& state) {
    headless_laeufe(
        state, [] { return std::make_unique<Level01>(); }, "scenes/level01");
}
BENCHMARK(BM_Level01Headless)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// A drawn frame at 1280 x 720 with the heroine standing at x (the camera settled on her).
void BM_Level01Gezeichnet(benchmark::State& state) {
    use_resources();
    std::unique_ptr<engine::App> app = fenster(state);
    if (!app) return;
    auto* level = app->tree().set_scene_now(std::make_unique<Level01>(), "scenes/level01");
    const double x = static_cast<double>(state.range(0));
    gezeichnet(state, *app, *static_cast<Level*>(level), {x, x < 600 ? 320.5 : 599});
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
