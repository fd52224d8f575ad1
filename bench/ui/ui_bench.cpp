// The interface's own cost without drawing on the GPU: building and laying out a menu page,
// recording its drawing, and routing input through it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/io/paths.h"
#include "engine/render/canvas_item_access.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/containers.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"

namespace {

using namespace engine;

/// The largest page of the menu: a heading, a 4-column grid of 40 buttons, "Zurück".
struct LevelChoice {
    LevelChoice() : input(Input::install(tree)), gui(Gui::install(tree)) {
        Paths::set_resources(WIMSEL_BENCH_RESOURCES);
        layer = tree.set_scene_now(std::make_unique<CanvasLayer>(50), "scenes/bench");
    }
    // Assembles the page as a detached subtree and attaches it to the layer in one step, then lays
    // it out at once. The tree takes ownership, so `page` and `buttons` are plain pointers that go
    // stale when the page is destroyed.
    void build() {
        auto centre = std::make_unique<CenterContainer>();
        centre->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
        auto* card = centre->add_child(std::make_unique<PanelContainer>());
        auto* column = card->add_child(std::make_unique<VBox>());
        column->add_child(std::make_unique<Label>("Level wählen"))->set_font_size(38);
        auto* grid = column->add_child(std::make_unique<GridContainer>());
        grid->set_columns(4);
        // Drops the pointers to the previous page's buttons, which the build benchmark has
        // destroyed by the time it builds again.
        buttons.clear();
        for (int i = 0; i < 40; ++i) {
            auto* b = grid->add_child(std::make_unique<Button>(std::to_string(i) + " Die Station"));
            b->set_font_size(16);
            b->set_custom_minimum_size({230, 0});
            buttons.push_back(b);
        }
        column->add_child(std::make_unique<Button>("Zurück"));
        page = layer->add_child(std::move(centre));
        gui.update_layout();
    }
    // Walks the subtree parent first. A node that is no canvas item records nothing itself, but
    // its children are still visited.
    void record(Node& n) {
        if (auto* item = dynamic_cast<CanvasItem*>(&n)) {
            item->queue_redraw();
            // DoNotOptimize keeps the compiler from discarding a result that nothing else reads.
            benchmark::DoNotOptimize(detail::CanvasItemAccess::refreshed_canvas(*item).indices());
        }
        for (const auto& child : n.children()) record(*child);
    }

    // Must stay declared before `input` and `gui`: members are initialised in declaration order,
    // and both references come from installing into this tree.
    SceneTree tree;
    Input& input;
    Gui& gui;
    Node* layer = nullptr;
    Node* page = nullptr;
    std::vector<Button*> buttons;
};

void BM_BuildAndLayOutPage(benchmark::State& state) {
    LevelChoice rig;
    for (auto _ : state) {
        rig.build();
        state.PauseTiming();
        // Teardown runs with the clock stopped, so just building and layout are measured. Without
        // it pages would pile up under the layer and each iteration would lay out more than the
        // last.
        destroy_node(rig.layer->remove_child(rig.page));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildAndLayOutPage)->Unit(benchmark::kMicrosecond);

void BM_RelayoutAfterATextChange(benchmark::State& state) {
    LevelChoice rig;
    rig.build();
    int i = 0;
    for (auto _ : state) {
        // Alternates a long and a short text (i = 0 gives the long one, i = 1 the short one), so
        // each iteration changes the text and the layout has something to react to.
        rig.buttons[7]->set_text(i++ % 2 ? "07 Der Pass" : "07 Der lange Pass");
        rig.gui.update_layout();
    }
}
BENCHMARK(BM_RelayoutAfterATextChange)->Unit(benchmark::kMicrosecond);

void BM_RecordPageDrawing(benchmark::State& state) {
    LevelChoice rig;
    rig.build();
    for (auto _ : state) rig.record(*rig.page);
}
BENCHMARK(BM_RecordPageDrawing)->Unit(benchmark::kMicrosecond);

void BM_RouteInput(benchmark::State& state) {
    LevelChoice rig;
    rig.build();
    rig.buttons[0]->grab_focus();
    int i = 0;
    for (auto _ : state) {
        // A pointer move across the grid and a navigation key, as a player sends them.
        InputEventMouseMotion move({300.0 + (i * 37) % 700, 200.0 + (i * 13) % 300}, {1, 0});
        rig.tree.dispatch_event(move);
        // Four presses to the right are followed by four to the left (i = 0..3, then 4..7), so the
        // presses balance out over eight iterations.
        InputEventKey key(i % 8 < 4 ? Key::Right : Key::Left, true);
        rig.tree.dispatch_event(key);
        ++i;
    }
}
BENCHMARK(BM_RouteInput)->Unit(benchmark::kMicrosecond);

}  // namespace
