// The test level played by the test bot, headless: the whole simulated frame (physics, the
// level's loop, pickups, dialog, HUD, particles) without drawing.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/io/paths.h"
#include "engine/physics/physics_world.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"
#include "tests/game/testlevel.h"

namespace {

struct Lauf {
    engine::SceneTree tree;
    Lauf() {
        tree.set_headless(true);
        engine::Input::install(tree);
        engine::PhysicsWorld::of(tree);
        tree.set_user_args({"--autotest"});
        tree.add_autoload(std::make_unique<Einstellungen>());
        tree.add_autoload(std::make_unique<Ablauf>());
    }
};

// One iteration is one whole run of the course from its start to the bot's report.
void BM_TestLevelDurchlauf(benchmark::State& state) {
    engine::Paths::set_resources(WIMSEL_BENCH_RESOURCES);
    int64_t bilder = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto lauf = std::make_unique<Lauf>();
        lauf->tree.set_scene_now(std::make_unique<TestLevel>(), "tests/testlevel");
        // The bot's report line would break into the benchmark's table.
        std::fflush(stdout);
        int ausgabe = dup(1);
        int nichts = open("/dev/null", O_WRONLY);
        dup2(nichts, 1);
        state.ResumeTiming();
        while (!lauf->tree.quit_requested()) {
            lauf->tree.frame(engine::SceneTree::kPhysicsDelta);
            ++bilder;
        }
        state.PauseTiming();
        std::fflush(stdout);
        dup2(ausgabe, 1);
        close(ausgabe);
        close(nichts);
        if (lauf->tree.exit_code() != 0) state.SkipWithError("the bot did not finish the course");
        lauf.reset();
        state.ResumeTiming();
    }
    state.counters["bilder_pro_s"] =
        benchmark::Counter(static_cast<double>(bilder), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TestLevelDurchlauf)->Unit(benchmark::kMillisecond);

}  // namespace
