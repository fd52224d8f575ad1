/*
 * Times single character slides, and the physics world's own tick, in a long level of static
 * shapes. Each benchmark builds its own BenchLevel. Most of them call move_and_slide directly and
 * skip the rest of the frame; two first let the character come to rest with settle. Where she is
 * put back before every slide, each iteration repeats the same movement instead of wandering
 * through the level.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/physics/character_body.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"

namespace {

using engine::Vec2;

constexpr double kTick = 1.0 / 60;

// A level 20,000 px long of 500 static bodies of one shape each (per 200 px: a ground block, a
// one-way plank, a crate, a slope, a concave hill outline) and 10 moving one-way rafts, with the
// character in it.
struct BenchLevel {
    // The tree owns the nodes; level, rafts and hero only point into it and are valid as long as
    // it lives.
    engine::SceneTree tree;
    engine::Node2D* level;
    std::vector<engine::MovingBody*> rafts;
    engine::CharacterBody* hero;

    BenchLevel() {
        level = static_cast<engine::Node2D*>(
            tree.set_scene_now(std::make_unique<engine::Node2D>("level"), "bench"));
        for (int k = 0; k < 100; ++k) {
            double x = k * 200.0;
            static_body()->add_rect({x, 600, 200, 400});
            static_body()->add_rect({x + 20, 470, 120, 18}, {.one_way = true});
            static_body()->add_rect({x + 150, 560, 30, 40});
            std::vector<Vec2> slope = {{x + 100, 600}, {x + 140, 580}, {x + 140, 600}};
            static_body()->add_polygon(slope);
            std::vector<Vec2> hill;
            // Odd points sit 4 px higher, which gives the outline teeth: i = 3 and 5 lie at about
            // y = 357.5, while the middle point i = 4 lies at 360.
            for (int i = 0; i <= 8; ++i)
                hill.push_back({x + 60 + i * 5.0, 380 - 20 * std::sin(i * M_PI / 8) - (i % 2) * 4});
            hill.push_back({x + 100, 400});
            hill.push_back({x + 60, 400});
            static_body()->add_polygon(hill);
        }
        for (int k = 0; k < 10; ++k) {
            auto* raft = level->add_child(std::make_unique<engine::MovingBody>());
            raft->add_rect({-60, 0, 120, 14}, {.one_way = true});
            raft->set_position({k * 2000.0 + 1030, 300});
            rafts.push_back(raft);
        }
        hero = level->add_child(std::make_unique<engine::CharacterBody>("hero"));
        // Moving the 88 px tall box up by half its height puts the body's origin at her feet.
        hero->set_box({40, 88}, {0, -44});
        hero->set_floor_snap_length(8);
    }
    engine::StaticBody* static_body() {
        return level->add_child(std::make_unique<engine::StaticBody>());
    }
    // Settles the character at `feet` onto whatever is under her.
    void settle(Vec2 feet) {
        hero->set_position(feet);
        tree.frame(kTick);
        // Each step falls at most 300 / 60 = 5 px, 150 px in all, so the starting point must be
        // closer than that to its support.
        for (int i = 0; i < 30; ++i) (void)hero->move_and_slide({0, 300}, kTick);
    }
};

void BM_SlideRunningOnGround(benchmark::State& state) {
    BenchLevel b;
    b.settle({10070, 600});
    Vec2 start = b.hero->position();
    for (auto _ : state) {
        b.hero->set_position(start);
        benchmark::DoNotOptimize(b.hero->move_and_slide({250, 0}, kTick));
    }
    state.counters["on_floor"] = b.hero->is_on_floor();
}
BENCHMARK(BM_SlideRunningOnGround);

void BM_SlideFallingOntoAHillOutline(benchmark::State& state) {
    BenchLevel b;
    // This is the middle point of the hill at k = 50: 10000 + 60 + 4 * 5 = 10080. The teeth beside
    // it reach 2.5 px above her feet, so the slide meets the outline at once.
    Vec2 start{10080, 360};
    for (auto _ : state) {
        b.hero->set_position(start);
        benchmark::DoNotOptimize(b.hero->move_and_slide({120, 600}, kTick));
    }
}
BENCHMARK(BM_SlideFallingOntoAHillOutline);

void BM_SlideCarriedByARaft(benchmark::State& state) {
    BenchLevel b;
    engine::MovingBody* raft = b.rafts[5];
    b.settle(raft->position() + Vec2{0, -10});
    double t = 0;
    for (auto _ : state) {
        t += kTick;
        // At t = 0 this is where raft 5 was placed, 5 * 2000 + 1030, so it starts without a jump.
        // Her own velocity is zero; what moves her is the raft.
        raft->set_position({11030 + 20 * std::sin(t), 300 + 7 * std::sin(t * 1.7)});
        benchmark::DoNotOptimize(b.hero->move_and_slide({0, 0}, kTick));
    }
    state.counters["on_floor"] = b.hero->is_on_floor();
}
BENCHMARK(BM_SlideCarriedByARaft);

// The world's part of every tick: re-reading the 500 static bodies' transforms.
void BM_WorldTick(benchmark::State& state) {
    BenchLevel b;
    engine::PhysicsWorld& world = engine::PhysicsWorld::of(b.tree);
    for (auto _ : state) {
        world.physics_tick_begin(kTick);
        world.physics_tick_end(kTick);
    }
}
BENCHMARK(BM_WorldTick);

}  // namespace
