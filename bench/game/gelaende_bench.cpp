#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/app/app.h"
#include "engine/io/paths.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "tests/game/gelaende_fixture.h"

namespace {

constexpr double LEVEL_END = 6000;

// Eight ground segments over a 6,000 px level, with gaps between them.
const std::vector<std::pair<double, double>> SEGMENTE = {{-200, 600},  {800, 1500},  {1750, 2400},
                                                         {2650, 3300}, {3550, 4200}, {4450, 5000},
                                                         {5250, 5600}, {5850, 6200}};

// The level's terrain: the drawer with earth, banks, grass and grass ends, the front grass on a
// second drawer (tapered at both ends, as levels do).
void baue_level(engine::Node& level) {
    auto* terrain = level.add_child(std::make_unique<Gelaende>());
    auto runs = gelaende_test::baue_gelaende(*terrain, SEGMENTE, LEVEL_END);
    auto* vorn = level.add_child(std::make_unique<Gelaende>());
    for (const auto& run : runs) vorn->add_band("gras_vorn", run, "beide");
}

void use_resources() {
    engine::Paths::set_resources(WIMSEL_BENCH_RESOURCES);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

// Making every piece of the terrain (pictures already cached after the first round).
void BM_GelaendeBauen(benchmark::State& state) {
    use_resources();
    for (auto _ : state) {
        engine::Node level;
        baue_level(level);
        benchmark::DoNotOptimize(level.child_count());
    }
}
BENCHMARK(BM_GelaendeBauen)->Unit(benchmark::kMicrosecond);

// A window with the renderer and the level's terrain under a camera.
struct Buehne {
    std::unique_ptr<engine::App> app = std::make_unique<engine::App>(engine::AppConfig{});
    engine::Camera* cam = nullptr;
    engine::Node* root = nullptr;

    bool start() {
        use_resources();
        if (!app->init()) return false;
        engine::install_renderer(*app);
        root = app->tree().set_scene_now(std::make_unique<engine::Node>("level"), "scenes/bench");
        cam = root->add_child(std::make_unique<engine::Camera>());
        cam->make_current();
        return true;
    }
};

// The first frame after building: triangulating the areas and building the band meshes.
void BM_GelaendeErstesBild(benchmark::State& state) {
    Buehne b;
    if (!b.start()) return state.SkipWithError("no OpenGL context");
    b.cam->set_position({2000, 560});
    for (auto _ : state) {
        state.PauseTiming();
        auto level = std::make_unique<engine::Node2D>("terrain");
        baue_level(*level);
        auto* added = b.root->add_child(std::move(level));
        state.ResumeTiming();
        b.app->run_frame();
        state.PauseTiming();
        b.root->remove_child(added);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GelaendeErstesBild)->Unit(benchmark::kMillisecond);

// A frame while the camera scrolls across the level, read back so that the drawing is finished
// inside the measured time (the software renderer otherwise overlaps it with the next frame).
// Argument 0 draws no terrain: the cost of an empty frame and its read-back.
void BM_GelaendeZeichnen(benchmark::State& state) {
    Buehne b;
    if (!b.start()) return state.SkipWithError("no OpenGL context");
    if (state.range(0)) baue_level(*b.root);
    engine::Renderer& renderer = *engine::Renderer::of(b.app->tree());
    double x = 0;
    for (auto _ : state) {
        x = x > LEVEL_END ? 0 : x + 7;
        b.cam->set_position({x, 560});
        b.app->run_frame();
        benchmark::DoNotOptimize(renderer.read_view().width());
    }
    state.counters["items"] = renderer.stats().items;
}
BENCHMARK(BM_GelaendeZeichnen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
