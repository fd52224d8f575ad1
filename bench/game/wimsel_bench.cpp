#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/io/paths.h"
#include "tests/game/wimsel_welt.h"

namespace {

using engine::Vec2;
using wimsel_test::kSchritt;

// A level 20,000 px long of 500 shapes (per 200 px: the ground, a one-way plank, a crate, a
// slope and a concave hill outline) with the heroine in it.
struct BenchLevel {
    wimsel_test::WimselWelt welt;
    Wimsel* wimsel;

    BenchLevel() {
        for (int k = 0; k < 100; ++k) {
            double x = k * 200.0;
            welt.box(x, 600, x + 200, 1000);
            welt.box(x + 20, 470, x + 140, 488, true);
            welt.box(x + 150, 560, x + 180, 600);
            polygon({{x + 100, 600}, {x + 140, 580}, {x + 140, 600}});
            std::vector<Vec2> huegel;
            for (int i = 0; i <= 8; ++i)
                huegel.push_back(
                    {x + 60 + i * 5.0, 380 - 20 * std::sin(i * M_PI / 8) - (i % 2) * 4});
            huegel.push_back({x + 100, 400});
            huegel.push_back({x + 60, 400});
            polygon(huegel);
        }
        wimsel = welt.wimsel({10010, 599});
        welt.schritt(30);
    }
    void polygon(const std::vector<Vec2>& punkte) {
        welt.level->add_child(std::make_unique<engine::StaticBody>())->add_polygon(punkte);
    }
};

void use_resources() {
    engine::Paths::set_resources(WIMSEL_BENCH_RESOURCES);
}

// Her physics step alone (movement, slide, frame choice), running right on the ground; put
// back every 20 steps, so she runs 80 px past the plank above her.
void BM_WimselSchrittLaufen(benchmark::State& state) {
    use_resources();
    BenchLevel b;
    b.welt.druecke("rechts");
    Vec2 start = b.wimsel->position();
    int n = 0;
    for (auto _ : state) {
        if (++n % 20 == 0) b.wimsel->set_position(start);
        engine::NodeAccess::physics_process(*b.wimsel, kSchritt);
    }
    state.counters["on_floor"] = b.wimsel->is_on_floor();
}
BENCHMARK(BM_WimselSchrittLaufen);

// Her step in the air: jumping and gliding over the level, put back before she lands.
void BM_WimselSchrittSprung(benchmark::State& state) {
    use_resources();
    BenchLevel b;
    b.welt.druecke("rechts");
    b.welt.druecke("springen");
    Vec2 start = b.wimsel->position() - Vec2{0, 100};
    int n = 0;
    for (auto _ : state) {
        if (n++ % 40 == 0) {
            b.wimsel->set_position(start);
            b.wimsel->velocity = {250, -600};
        }
        engine::NodeAccess::physics_process(*b.wimsel, kSchritt);
    }
}
BENCHMARK(BM_WimselSchrittSprung);

// A whole frame of the tree with one physics tick: input, the physics world, her step.
void BM_WimselFrame(benchmark::State& state) {
    use_resources();
    BenchLevel b;
    b.welt.druecke("rechts");
    Vec2 start = b.wimsel->position();
    int n = 0;
    for (auto _ : state) {
        if (++n % 20 == 0) b.wimsel->set_position(start);
        b.welt.schritt();
    }
}
BENCHMARK(BM_WimselFrame);

}  // namespace
