/*
 * Times one SceneTree frame over a large tree in which some nodes also run tweens and coroutines.
 * The tree is built once before the timed loop, so only tree.frame is measured, at a fixed step of
 * 1/60 s. Tweens, tasks and node state carry on from one iteration to the next.
 */
#include <benchmark/benchmark.h>

#include "engine/core/scene_tree.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "engine/core/waits.h"

namespace {

struct Busy : engine::Node {
    double y = 0.0;
    double acc = 0.0;
    double get_y() const { return y; }
    void set_y(double v) { y = v; }
    void process(double delta) override { acc += delta; }
    engine::Signal<> never;
    engine::Task<> wait_forever() { co_await never; }
    engine::Task<> tick_forever() {
        for (;;) co_await engine::next_frame();
    }
};

// One frame of a tree of 10,000 nodes with 1,000 running tweens and 1,000 suspended tasks.
void BM_FrameOfLargeTree(benchmark::State& state) {
    engine::SceneTree tree;
    std::vector<Busy*> nodes;
    for (int group = 0; group < 100; ++group) {
        auto* parent = tree.root().add_child(std::make_unique<Busy>());
        nodes.push_back(parent);
        for (int i = 0; i < 99; ++i) nodes.push_back(parent->add_child(std::make_unique<Busy>()));
    }
    for (int i = 0; i < 1000; ++i) {
        // Takes every tenth node: i = 999 gives nodes[9990], still inside the 10,000.
        Busy* n = nodes[i * 10];
        auto tw = n->create_tween();
        tw->set_loops(0);
        tw->tween_property(n, &Busy::get_y, &Busy::set_y, 10.0, 1.0);
        tw->tween_property(n, &Busy::get_y, &Busy::set_y, 0.0, 1.0);
        // Odd tasks wait on a signal that nothing here emits and so stay suspended; even ones come
        // back for each new frame.
        if (i % 2)
            n->wait_forever();
        else
            n->tick_forever();
    }
    for (auto _ : state) tree.frame(1.0 / 60);
    state.counters["nodes"] = static_cast<double>(nodes.size());
}
BENCHMARK(BM_FrameOfLargeTree)->Unit(benchmark::kMicrosecond);

}  // namespace
