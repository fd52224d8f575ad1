#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/service.h"
#include "input_fixture.h"

using engine::Key;
using engine::Node;

namespace {

/// Polls one action like gameplay code does, and notes the tick and frame numbers of the edges
/// it sees.
struct Probe : Node {
    explicit Probe(std::string action) : action(std::move(action)) {}
    void physics_process(double) override {
        auto& in = engine::Input::of(*this);
        if (in.is_action_just_pressed(action))
            physics_pressed.push_back(tree()->physics_frame_count());
        if (in.is_action_just_released(action))
            physics_released.push_back(tree()->physics_frame_count());
    }
    void process(double) override {
        auto& in = engine::Input::of(*this);
        if (in.is_action_just_pressed(action)) frame_pressed.push_back(tree()->frame_count());
        if (in.is_action_just_released(action)) frame_released.push_back(tree()->frame_count());
        held = in.is_action_pressed(action);
    }
    std::string action;
    std::vector<uint64_t> physics_pressed, physics_released, frame_pressed, frame_released;
    bool held = false;
};

/// Takes every press of "confirm" in the input phase, as a dialog waiting for its line does.
struct Taker : Node {
    void input(engine::InputEvent& e) override {
        if (e.is_action_pressed("confirm")) e.set_handled();
    }
};

/// Takes presses of "confirm" in the interface phase, as a focused button does.
struct GuiTaker : engine::Service {
    void on_gui_event(engine::InputEvent& e) override {
        if (e.is_action_pressed("confirm")) e.set_handled();
    }
};

using U = std::vector<uint64_t>;

}  // namespace

TEST(ActionEdges, SeenOncePerDomainWhateverTheTicksPerFrame) {
    // The press arrives in frame 2, which runs `ticks` physics ticks after one tick in frame 1.
    struct Case {
        int ticks;
        U physics;  // the ticks that see the press
        U frames;
    };
    for (Case c : {Case{0, {2}, {2}}, Case{1, {2}, {2}}, Case{3, {2}, {2}}}) {
        test::InputRig rig;
        auto* probe = rig.tree.root().add_child(std::make_unique<Probe>("jump"));
        rig.frame(1);
        rig.key(Key::Space, true);
        rig.frame(c.ticks);
        for (int i = 0; i < 4; ++i) rig.frame(3);
        EXPECT_EQ(probe->physics_pressed, c.physics) << c.ticks << " ticks";
        EXPECT_EQ(probe->frame_pressed, c.frames) << c.ticks << " ticks";
        EXPECT_TRUE(probe->physics_released.empty());
        EXPECT_TRUE(probe->held);
    }
}

TEST(ActionEdges, ReleaseAndQuickTapAreNotLost) {
    test::InputRig rig;
    auto& tree = rig.tree;
    auto* probe = tree.root().add_child(std::make_unique<Probe>("jump"));
    rig.frame();
    // A tap inside one frame with no tick: both edges wait for the next tick.
    rig.key(Key::Space, true);
    rig.key(Key::Space, false);
    rig.frame(0);
    rig.frame(1);
    EXPECT_EQ(probe->physics_pressed, U{2});
    EXPECT_EQ(probe->physics_released, U{2});
    EXPECT_EQ(probe->frame_pressed, U{2});
    EXPECT_EQ(probe->frame_released, U{2});
    // A press from code inside a tick is the next tick's edge and this frame's.
    struct Presser : Node {
        void physics_process(double) override {
            if (tree()->physics_frame_count() == 3) engine::Input::of(*this).action_press("jump");
        }
    };
    tree.root().add_child(std::make_unique<Presser>());
    rig.frame(3);
    rig.frame(1);
    EXPECT_EQ(probe->physics_pressed, (U{2, 4}));
    EXPECT_EQ(probe->frame_pressed, (U{2, 4}));
}

TEST(ActionEdges, HandledPressIsHiddenFromPolling) {
    enum class By { Nobody, Node, Gui };
    struct Case {
        By by;
        bool seen;
    };
    for (Case c : {Case{By::Nobody, true}, Case{By::Node, false}, Case{By::Gui, false}}) {
        test::InputRig rig;
        auto& t = rig.tree;
        auto* probe = t.root().add_child(std::make_unique<Probe>("jump"));
        if (c.by == By::Node) t.root().add_child(std::make_unique<Taker>());
        if (c.by == By::Gui) t.add_service(std::make_unique<GuiTaker>());
        rig.key(Key::Space, true);
        rig.frame();
        rig.frame();
        int by = static_cast<int>(c.by);
        EXPECT_EQ(probe->physics_pressed.size(), c.seen ? 1u : 0u) << by;
        EXPECT_EQ(probe->frame_pressed.size(), c.seen ? 1u : 0u) << by;
        EXPECT_TRUE(probe->held) << by;  // what is held still follows the key
        // The release is not handled: it shows.
        rig.key(Key::Space, false);
        rig.frame();
        EXPECT_EQ(probe->physics_released.size(), 1u) << by;
        EXPECT_FALSE(probe->held) << by;
    }
}

TEST(ActionEdges, HandledPressKeepsAnEarlierEdgeOfTheSameFrame) {
    test::InputRig rig;
    auto* probe = rig.tree.root().add_child(std::make_unique<Probe>("jump"));
    rig.tree.root().add_child(std::make_unique<Taker>());
    // The pad's A is "jump" only and not taken; Space then is taken but changes nothing held.
    rig.button(engine::ControllerButton::A, true);
    rig.key(Key::Space, true);
    rig.frame();
    EXPECT_EQ(probe->physics_pressed, U{1});
    EXPECT_EQ(probe->frame_pressed, U{1});
}
