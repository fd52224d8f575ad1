/*
 * Checks the order in which a SceneTree calls its nodes' hooks, and when nodes join and leave. A
 * test builds a small tree, often from Recorder nodes that share one log, drives it with frame()
 * or dispatch_event(), and compares the log with the expected order. Several tests clear the log
 * once the tree is built, because adding nodes already writes enter and ready lines.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "recorder.h"

using engine::Node;
using engine::SceneTree;
using test::Recorder;

namespace {

// Picks the log lines of one hook and returns just the node names, in order. The colon is part of
// the match, so the whole hook name must fit, and the name is what stands before the first colon:
// for "process", "a:process" gives "a" and "a:physics" is dropped.
std::vector<std::string> only(const std::vector<std::string>& log, const std::string& hook) {
    std::vector<std::string> out;
    for (auto& l : log)
        if (l.ends_with(":" + hook)) out.push_back(l.substr(0, l.find(':')));
    return out;
}

}  // namespace

TEST(NodeTree, AddingASubtreeEntersParentFirstAndReadiesChildrenFirst) {
    std::vector<std::string> log;  // outlives the tree, which logs as it goes
    SceneTree tree;
    // add_child takes ownership and returns a plain pointer, so b can still be built on while a
    // owns it. The result is a(b(c), d): entering walks it from the top, while a node is ready
    // only after its children are, which puts a last.
    auto a = std::make_unique<Recorder>("a", log);
    auto* b = a->add_child(std::make_unique<Recorder>("b", log));
    b->add_child(std::make_unique<Recorder>("c", log));
    a->add_child(std::make_unique<Recorder>("d", log));
    EXPECT_TRUE(log.empty()) << "nothing runs outside the tree";

    tree.root().add_child(std::move(a));
    EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "b:enter", "c:enter", "d:enter", "c:ready",
                                             "b:ready", "d:ready", "a:ready"}));
}

TEST(NodeTree, ReadyRunsOnceAndExitRunsChildrenFirst) {
    std::vector<std::string> log;  // outlives the tree, which logs as it goes
    SceneTree tree;
    auto* a = tree.root().add_child(std::make_unique<Recorder>("a", log));
    a->add_child(std::make_unique<Recorder>("b", log));
    log.clear();

    // remove_child hands ownership back, so the node lives on outside the tree with b still under
    // it. Adding it again therefore enters both, but ready does not run a second time.
    std::unique_ptr<Node> detached = tree.root().remove_child(a);
    EXPECT_EQ(log, (std::vector<std::string>{"b:exit", "a:exit"}));
    EXPECT_FALSE(detached->is_inside_tree());
    log.clear();
    tree.root().add_child(std::move(detached));
    EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "b:enter"}));
}

TEST(NodeTree, HandlesReadNullOnceTheNodeIsGone) {
    SceneTree tree;
    auto* n = tree.root().add_child(std::make_unique<Node>("n"));
    engine::Handle<Node> h(n);
    EXPECT_EQ(h.get(), n);
    n->queue_free();
    EXPECT_EQ(h.get(), n) << "freed only at the end of the frame";
    tree.frame(test::kFrame);
    EXPECT_FALSE(h);
}

TEST(NodeTree, CallbacksRunInTreeOrderAndInputInReverse) {
    std::vector<std::string> log;  // outlives the tree, which logs as it goes
    SceneTree tree;
    auto* a = tree.root().add_child(std::make_unique<Recorder>("a", log));
    a->add_child(std::make_unique<Recorder>("b", log));
    tree.root().add_child(std::make_unique<Recorder>("c", log));
    log.clear();

    tree.push_event(std::make_unique<engine::InputEvent>());
    tree.frame(test::kFrame);
    // The hooks are compared one by one, so nothing is said about the order between them. Tree
    // order is a, its child b, then c; events go the other way, so a child gets them before its
    // parent and a later sibling before an earlier one.
    EXPECT_EQ(only(log, "physics"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(only(log, "process"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(only(log, "input"), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(only(log, "unhandled"), (std::vector<std::string>{"c", "b", "a"}));
}

TEST(NodeTree, AHandledEventStopsDispatch) {
    std::vector<std::string> log;  // outlives the tree, which logs as it goes
    SceneTree tree;
    tree.root().add_child(std::make_unique<Recorder>("a", log));
    tree.root().add_child(std::make_unique<Recorder>("b", log, /*handle_input=*/true));
    tree.root().add_child(std::make_unique<Recorder>("c", log));
    log.clear();

    engine::InputEvent e;
    tree.dispatch_event(e);
    EXPECT_TRUE(e.is_handled());
    // c is the last sibling and so is asked first. b handles the event, so a gets no input call
    // and no node gets an unhandled one.
    EXPECT_EQ(log, (std::vector<std::string>{"c:input", "b:input"}));
}

TEST(NodeTree, PauseStopsPausableNodesAndKeepsAlwaysNodes) {
    std::vector<std::string> log;  // outlives the tree, which logs as it goes
    SceneTree tree;
    auto* menu = tree.root().add_child(std::make_unique<Recorder>("menu", log));
    // item sets no mode of its own and follows menu, so it runs while paused. hud is the opposite
    // case: its own Always counts even under level, which stops.
    menu->set_process_mode(engine::ProcessMode::Always);
    auto* item = menu->add_child(std::make_unique<Recorder>("item", log));
    auto* level = tree.root().add_child(std::make_unique<Recorder>("level", log));
    auto* hud = level->add_child(std::make_unique<Recorder>("hud", log));
    hud->set_process_mode(engine::ProcessMode::Always);
    log.clear();

    tree.set_paused(true);
    tree.push_event(std::make_unique<engine::InputEvent>());
    tree.frame(test::kFrame);
    EXPECT_EQ(only(log, "process"), (std::vector<std::string>{"menu", "item", "hud"}));
    EXPECT_EQ(only(log, "input"), (std::vector<std::string>{"hud", "item", "menu"}));
    EXPECT_TRUE(item->can_process());
    EXPECT_FALSE(level->can_process());

    tree.set_paused(false);
    log.clear();
    tree.frame(test::kFrame);
    EXPECT_EQ(only(log, "process"), (std::vector<std::string>{"menu", "item", "level", "hud"}));
}

TEST(NodeTree, NodesAddedDuringATraversalJoinFromTheNextOne) {
    struct Spawner : Node {
        std::vector<std::string>* log;
        void process(double) override {
            // The child_count() check keeps this to one child. A child comes after its parent in
            // tree order, so a walk that picked up new children as it went would reach it in the
            // same pass.
            if (child_count() == 0) add_child(std::make_unique<Recorder>("late", *log));
        }
    };
    std::vector<std::string> log;  // outlives the tree, which logs as it goes
    SceneTree tree;
    auto s = std::make_unique<Spawner>();
    s->log = &log;
    tree.root().add_child(std::move(s));
    tree.frame(test::kFrame);
    EXPECT_TRUE(only(log, "process").empty());
    tree.frame(test::kFrame);
    EXPECT_EQ(only(log, "process"), (std::vector<std::string>{"late"}));
}

TEST(NodeTree, ANodeFreeingItselfInItsCallbackGoesAtTheEndOfTheFrame) {
    struct SelfFreeing : Node {
        int* processed;
        void process(double) override {
            ++*processed;
            queue_free();
            queue_free();  // twice is harmless
        }
    };
    SceneTree tree;
    int processed = 0;
    auto n = std::make_unique<SelfFreeing>();
    n->processed = &processed;
    // The handle is built from the pointer add_child returns, since n is empty after the move.
    engine::Handle<Node> h(tree.root().add_child(std::move(n)));
    tree.frame(test::kFrame);
    EXPECT_EQ(processed, 1);
    EXPECT_FALSE(h);
    tree.frame(test::kFrame);
    EXPECT_EQ(processed, 1);
}

TEST(NodeTree, DirectRemovalDuringATraversalSkipsTheRemovedNode) {
    std::vector<std::string> log;  // outlives the tree, which logs as it goes
    SceneTree tree;
    struct Remover : Node {
        Node* victim = nullptr;
        void process(double) override {
            // The victim is a later sibling, so this runs before its turn in the same pass.
            // remove_child gives up ownership, destroy_node ends the node, and clearing the
            // pointer afterwards keeps the next call from using it.
            if (victim) engine::destroy_node(victim->parent()->remove_child(victim));
            victim = nullptr;
        }
    };
    auto* r = tree.root().add_child(std::make_unique<Remover>());
    r->victim = tree.root().add_child(std::make_unique<Recorder>("victim", log));
    log.clear();
    tree.frame(test::kFrame);
    // Filtered to process, because the removal itself logs an exit line.
    EXPECT_TRUE(only(log, "process").empty());
}
