/*
 * Checks the order of work inside SceneTree::frame: events, physics ticks, process, deferred work
 * and scene changes, drawing. Small nodes and a service count or log their callbacks, and each
 * test compares the log after running whole frames. Scene changes and deferred calls are requested
 * first and must show no effect until the frame that follows has run.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/core/service.h"
#include "recorder.h"

using engine::Node;
using engine::SceneTree;

namespace {

struct Counter : Node {
    int physics = 0;
    int frames = 0;
    void physics_process(double) override { ++physics; }
    void process(double) override { ++frames; }
};

// The log is static because the registry builds scenes through factories without arguments, which
// leaves no way to pass one in. It outlives each tree, so a test has to clear it first.
struct SceneLog {
    static inline std::vector<std::string> events;
};

struct NamedScene : Node {
    explicit NamedScene(std::string n) : Node(std::move(n)) {}
    void ready() override { SceneLog::events.push_back("ready " + name()); }
    void exit_tree() override { SceneLog::events.push_back("exit " + name()); }
};

void register_two(SceneTree& tree) {
    tree.registry().add("scenes/a", [] { return std::make_unique<NamedScene>("a"); });
    tree.registry().add("scenes/b", [] { return std::make_unique<NamedScene>("b"); });
}

}  // namespace

TEST(Frame, PhysicsTicksFollowTheAccumulatorWithACap) {
    struct Case {
        double delta;
        int frames;
        int ticks;
    };
    // Ticks come at 60 per second whatever the frame rate: ten frames of 1/30 s give 20, ten of
    // 1/120 s give 5. A single frame of 0.5 s would owe 30 and is cut to the cap.
    for (Case c : {Case{1.0 / 60, 60, 60}, Case{1.0 / 30, 10, 20}, Case{1.0 / 120, 10, 5},
                   Case{1.0 / 144, 144, 60}, Case{0.5, 1, SceneTree::kMaxTicksPerFrame}}) {
        SceneTree tree;
        auto* n = tree.root().add_child(std::make_unique<Counter>());
        for (int i = 0; i < c.frames; ++i) tree.frame(c.delta);
        EXPECT_EQ(n->physics, c.ticks) << "delta " << c.delta;
        EXPECT_EQ(n->frames, c.frames);
    }
}

TEST(Frame, PhysicsTicksComeBeforeTheProcessFrame) {
    std::vector<std::string> log;  // outlives the tree, which logs as it goes
    SceneTree tree;
    tree.root().add_child(std::make_unique<test::Recorder>("n", log));
    // Drops whatever adding the node has logged, so that the frame's own calls are all that is
    // compared.
    log.clear();
    tree.frame(test::kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"n:physics", "n:process"}));
}

TEST(Frame, SceneChangeIsDeferredToTheEndOfTheFrameAndTheLastRequestWins) {
    SceneTree tree;
    register_two(tree);
    SceneLog::events.clear();
    ASSERT_TRUE(tree.change_scene_now("scenes/a"));
    EXPECT_EQ(tree.current_scene_path(), "scenes/a");

    EXPECT_TRUE(tree.change_scene("scenes/b"));
    EXPECT_TRUE(tree.change_scene("scenes/a"));
    // An unknown path is refused and does not displace the pending request for "a".
    EXPECT_FALSE(tree.change_scene("scenes/nichts"));
    EXPECT_EQ(tree.current_scene()->name(), "a") << "nothing changes before the frame ends";
    tree.set_paused(true);
    tree.frame(test::kFrame);
    // The first entry comes from change_scene_now. Asking for the scene that is already running
    // still tears it down and builds it again, and "b" leaves no trace because its request was
    // replaced.
    EXPECT_EQ(SceneLog::events, (std::vector<std::string>{"ready a", "exit a", "ready a"}));
    EXPECT_FALSE(tree.is_paused()) << "a new scene never starts paused";
}

TEST(Frame, ReloadBuildsTheCurrentSceneAgain) {
    SceneTree tree;
    register_two(tree);
    tree.change_scene_now("scenes/b");
    // The handle turns false once its node is destroyed, which proves that the reload made a new
    // scene and did not keep the old one.
    engine::Handle<Node> old(tree.current_scene());
    tree.reload_scene();
    tree.frame(test::kFrame);
    EXPECT_FALSE(old);
    ASSERT_NE(tree.current_scene(), nullptr);
    EXPECT_EQ(tree.current_scene()->name(), "b");
}

TEST(Frame, AutoloadsStayBeforeTheSceneAndSurviveChanges) {
    SceneTree tree;
    register_two(tree);
    tree.change_scene_now("scenes/a");
    // Added after the scene on purpose: it must still be placed in front of it as child 0.
    auto* keeper = tree.add_autoload(std::make_unique<Node>("keeper"));
    EXPECT_EQ(tree.root().child(0), keeper);
    tree.change_scene("scenes/b");
    tree.frame(test::kFrame);
    EXPECT_EQ(tree.root().child(0), keeper);
    EXPECT_EQ(tree.root().child(1)->name(), "b");
}

TEST(Frame, DeferredCallsRunAtTheEndOfTheFrameAndSkipFreedOwners) {
    SceneTree tree;
    auto* n = tree.root().add_child(std::make_unique<Node>("n"));
    std::vector<std::string> calls;
    tree.call_deferred([&] { calls.push_back("plain"); });
    tree.call_deferred(*n, [&] { calls.push_back("owned"); });
    tree.call_deferred([&] { tree.call_deferred([&] { calls.push_back("nested"); }); });
    // A queued free leaves the node alive until the deferred calls have run, so "owned" is still
    // expected. The call queued from within another one runs in the same frame, after those
    // already waiting.
    n->queue_free();
    EXPECT_TRUE(calls.empty());
    tree.frame(test::kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "owned", "nested"}));

    auto* m = tree.root().add_child(std::make_unique<Node>("m"));
    tree.call_deferred(*m, [&] { calls.push_back("late"); });
    // Here the owner is destroyed at once, before the frame, so its call is dropped and the count
    // stays at 3.
    engine::destroy_node(tree.root().remove_child(m));
    tree.frame(test::kFrame);
    EXPECT_EQ(calls.size(), 3u);
}

TEST(Frame, ServicesSeeTheFrameInOrder) {
    struct Log : engine::Service {
        std::vector<std::string>* log;
        void on_event(engine::InputEvent&) override { log->push_back("event"); }
        void physics_tick_begin(double) override { log->push_back("tick"); }
        void physics_tick_end(double) override { log->push_back("tick end"); }
        void process_begin(double) override { log->push_back("process"); }
        void frame_end() override { log->push_back("end"); }
        void draw() override { log->push_back("draw"); }
    };
    std::vector<std::string> log;  // outlives the tree, which logs as it goes
    SceneTree tree;
    auto s = std::make_unique<Log>();
    // The pointer has no default, so it is set before the tree takes the service and starts
    // calling it.
    s->log = &log;
    tree.add_service(std::move(s));
    tree.after_next_draw([&] { log.push_back("after draw"); });
    tree.push_event(std::make_unique<engine::InputEvent>());
    // One frame of 1/60 s holds exactly one physics tick, so each callback appears once. The
    // after-draw call was registered first and still comes last.
    tree.frame(test::kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"event", "tick", "tick end", "process", "end", "draw",
                                             "after draw"}));
    EXPECT_NE(tree.service<Log>(), nullptr);
}
