// The desert levels 09, 10 and 11: whole runs of the test bot headless, and drawn frames where
// they draw the most: the rocks with their cast shadows, the quicksand's shader at night, the
// greened oasis.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/game/level_messung.h"
#include "engine/core/scene_tree.h"
#include "scripts/level09.h"
#include "scripts/level10.h"
#include "scripts/level11.h"

namespace {

using namespace level_messung;

Bau bau(int nummer) {
    if (nummer == 9) return [] { return std::make_unique<Level09>(); };
    if (nummer == 10) return [] { return std::make_unique<Level10>(); };
    return [] { return std::make_unique<Level11>(); };
}

std::string szene(int nummer) {
    return std::string(nummer < 10 ? "scenes/level0" : "scenes/level") + std::to_string(nummer);
}

void BM_WuesteHeadless(benchmark::State& state) {
    const int nummer = static_cast<int>(state.range(0));
    headless_laeufe(state, bau(nummer), szene(nummer));
}
BENCHMARK(BM_WuesteHeadless)->Arg(9)->Arg(10)->Arg(11)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A drawn frame at 1280 x 720 with the heroine standing at x of the level.
void BM_WuesteGezeichnet(benchmark::State& state) {
    use_resources();
    std::unique_ptr<engine::App> app = fenster(state);
    if (!app) return;
    const int nummer = static_cast<int>(state.range(0));
    auto* level = static_cast<Level*>(app->tree().set_scene_now(bau(nummer)(), szene(nummer)));
    gezeichnet(state, *app, *level, {static_cast<double>(state.range(1)), 599});
}
// The rocks of the dunes, the second quicksand field, the glowing stones of the oasis.
BENCHMARK(BM_WuesteGezeichnet)
    ->Args({9, 5200})
    ->Args({10, 2500})
    ->Args({11, 3800})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
