/*
 * Checks when coroutines that belong to nodes run, wait, resume and are destroyed. A Task runs at
 * once up to its first wait; frames, physics ticks, timers or signals resume it, and freeing the
 * owning node destroys it where it stands. Story is the usual owner, and its log shows how far a
 * coroutine has come. Time passes only through tree.frame(), so the tests count frames.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/core/waits.h"

using engine::Node;
using engine::SceneTree;
using engine::Signal;
using engine::Task;

namespace {

constexpr double kFrame = 1.0 / 60;

/// Counts its destruction, to see that a cancelled coroutine's locals are destroyed.
struct Sentinel {
    int* destroyed;
    explicit Sentinel(int* d) : destroyed(d) {}
    // The moved-from object gives up its pointer, so one sentinel counts once however often it is
    // moved.
    Sentinel(Sentinel&& o) noexcept : destroyed(std::exchange(o.destroyed, nullptr)) {}
    ~Sentinel() {
        if (destroyed) ++*destroyed;
    }
};

struct Story : Node {
    std::vector<std::string> log;
    Signal<> weiter;
    Signal<int> value;

    // Passes a frame wait, a timer and a signal in turn and logs after each, so the last line
    // tells which wait comes next: after "frame" the timer is running.
    Task<> steps() {
        log.push_back("start");
        co_await engine::next_frame();
        log.push_back("frame");
        co_await engine::seconds(0.1);
        log.push_back("seconds");
        co_await weiter;
        log.push_back("signal");
    }
    Task<int> doubled() { co_return 2 * co_await value; }
    Task<> awaits_child() {
        int v = co_await doubled();
        log.push_back("child " + std::to_string(v));
    }
    Task<> physics_steps(int n) {
        for (int i = 0; i < n; ++i) co_await engine::next_physics_frame();
        log.push_back("physics done");
    }
};

Story* add_story(SceneTree& tree) { return tree.root().add_child(std::make_unique<Story>()); }

}  // namespace

TEST(Task, StartsEagerlyAndWaitsFrameTimerAndSignal) {
    SceneTree tree;
    Story* s = add_story(tree);
    Task<> t = s->steps();
    EXPECT_EQ(s->log, (std::vector<std::string>{"start"})) << "runs at once up to its first wait";
    tree.frame(kFrame);
    EXPECT_EQ(s->log.back(), "frame");
    // The timer made in that frame counts that frame too: 0.1 s are six timer steps.
    for (int i = 0; i < 4; ++i) tree.frame(kFrame);
    EXPECT_EQ(s->log.back(), "frame");
    // Five steps have made 5/60 = 0.083 s; this sixth one reaches 0.1.
    tree.frame(kFrame);
    EXPECT_EQ(s->log.back(), "seconds");
    EXPECT_FALSE(t.done());
    s->weiter.emit();
    EXPECT_EQ(s->log.back(), "signal") << "a signal resumes its waiter inside emit";
    EXPECT_TRUE(t.done());
}

TEST(Task, AwaitingATaskGivesItsResult) {
    SceneTree tree;
    Story* s = add_story(tree);
    // The returned Task is dropped, yet the coroutine goes on, so a caller need not keep it. It
    // waits inside doubled() for value, and the emitted 21 comes back as 42.
    s->awaits_child();
    EXPECT_TRUE(s->log.empty());
    s->value.emit(21);
    EXPECT_EQ(s->log, (std::vector<std::string>{"child 42"}));
}

TEST(Task, AwaitingAFinishedTaskGoesOnWithoutWaiting) {
    SceneTree tree;
    Story* s = add_story(tree);
    auto immediate = [](Story&) -> Task<int> { co_return 7; };
    Task<int> t = immediate(*s);
    EXPECT_TRUE(t.done());
    EXPECT_EQ(t.result(), 7);
    int got = 0;
    // Captures live in the lambda object, not in the coroutine, so a capturing lambda called like
    // this must stay in scope for as long as its coroutine may run.
    auto outer = [&](Story& st) -> Task<> { got = co_await immediate(st); };
    outer(*s);
    EXPECT_EQ(got, 7);
}

TEST(Task, FreeingTheOwnerDestroysSuspendedTasksWithoutResuming) {
    SceneTree tree;
    int destroyed = 0;
    bool resumed = false;
    Signal<> outside;
    struct Owner : Node {};
    auto* owner = tree.root().add_child(std::make_unique<Owner>());
    // The node argument has no name because the body doesn't use it; it is there to tie the
    // coroutine to its owner.
    auto body = [&](Owner&) -> Task<> {
        Sentinel sentinel(&destroyed);
        co_await outside;
        resumed = true;
    };
    body(*owner);
    owner->queue_free();
    tree.frame(kFrame);
    // Destroying a suspended coroutine runs the destructors of its locals, so the sentinel counts
    // although the code after the wait never ran.
    EXPECT_EQ(destroyed, 1);
    outside.emit();  // the waiter is gone: nothing resumes into freed memory
    EXPECT_FALSE(resumed);
}

TEST(Task, AwaitingASignalWhoseOwnerIsFreedNeverResumes) {
    SceneTree tree;
    Story* source = add_story(tree);
    struct Waiter : Node {
        bool resumed = false;
        Task<> wait_on(Signal<>& s) {
            co_await s;
            resumed = true;
        }
    };
    auto* w = tree.root().add_child(std::make_unique<Waiter>());
    w->wait_on(source->weiter);
    // weiter is a member of source and dies with it, so nothing is left that could resume the
    // waiter.
    source->queue_free();
    tree.frame(kFrame);
    EXPECT_FALSE(w->resumed);
    w->queue_free();
    tree.frame(kFrame);  // its frame is destroyed cleanly (asan checks)
}

TEST(Task, ParentAndChildOfDifferentOwnersCancelCleanly) {
    SceneTree tree;
    Story* child_owner = add_story(tree);
    struct Parent : Node {
        bool after = false;
        Task<> run(Story& s) {
            // doubled() belongs to child_owner and run() to this node. Freeing this node ends only
            // the outer coroutine, while the inner one still waits for value.
            co_await s.doubled();
            after = true;
        }
    };
    auto* p = tree.root().add_child(std::make_unique<Parent>());
    p->run(*child_owner);
    p->queue_free();
    tree.frame(kFrame);
    child_owner->value.emit(1);  // the child finishes; its parent is gone and must not resume
    SUCCEED();
}

TEST(Task, PauseHoldsPausableWaitsAndSignalsStillResume) {
    SceneTree tree;
    Story* s = add_story(tree);
    s->steps();
    tree.set_paused(true);
    for (int i = 0; i < 10; ++i) tree.frame(kFrame);
    EXPECT_EQ(s->log.back(), "start");
    tree.set_paused(false);
    tree.frame(kFrame);
    EXPECT_EQ(s->log.back(), "frame");
    tree.set_paused(true);
    for (int i = 0; i < 20; ++i) tree.frame(kFrame);
    EXPECT_EQ(s->log.back(), "frame") << "the owner's timer does not run while paused";
    tree.set_paused(false);
    // One timer step was counted before the pause, so these five complete the six that 0.1 s
    // needs; the 20 paused frames added none.
    for (int i = 0; i < 5; ++i) tree.frame(kFrame);
    EXPECT_EQ(s->log.back(), "seconds");
    tree.set_paused(true);
    s->weiter.emit();
    EXPECT_EQ(s->log.back(), "signal");
}

TEST(Task, AlwaysNodesKeepWaitingWhilePaused) {
    SceneTree tree;
    Story* s = add_story(tree);
    s->set_process_mode(engine::ProcessMode::Always);
    tree.set_paused(true);
    s->steps();
    // The first frame ends the frame wait and the sixth ends the timer, so eight leave two to
    // spare.
    for (int i = 0; i < 8; ++i) tree.frame(kFrame);
    EXPECT_EQ(s->log.back(), "seconds");
}

TEST(Task, PhysicsWaitsCountTicks) {
    SceneTree tree;
    Story* s = add_story(tree);
    s->physics_steps(3);
    tree.frame(kFrame);
    tree.frame(kFrame);
    EXPECT_TRUE(s->log.empty());
    tree.frame(kFrame);
    EXPECT_EQ(s->log, (std::vector<std::string>{"physics done"}));
    s->physics_steps(4);
    tree.frame(4 * kFrame);  // four ticks in one frame
    EXPECT_EQ(s->log.size(), 2u);
}

TEST(Task, LambdasRunThroughRunKeepTheirCaptures) {
    SceneTree tree;
    Story* s = add_story(tree);
    std::string word = "hallo";
    std::string seen;
    // The lambda is a temporary and is gone before the next frame. run() has to keep its captures
    // alive, or word would be read from a destroyed object after the wait.
    engine::run(*s, [word, &seen]() -> Task<> {
        co_await engine::next_frame();
        seen = word;
    });
    tree.frame(kFrame);
    EXPECT_EQ(seen, "hallo");
}

TEST(Task, ALambdaCoroutineBelongsToTheNodeWhoseCodeRuns) {
    SceneTree tree;
    struct Starter : Node {
        bool resumed = false;
        void ready() override {
            engine::run(*this, [this]() -> Task<> {
                auto inner = []() -> Task<> { co_await engine::next_frame(); };
                co_await inner();  // no node argument: belongs to the running coroutine's owner
                resumed = true;
            });
        }
    };
    auto* st = tree.root().add_child(std::make_unique<Starter>());
    // ready() already ran inside add_child, so both coroutines are waiting by now. One frame ends
    // the inner one and, with it, the wait of the outer one.
    tree.frame(kFrame);
    EXPECT_TRUE(st->resumed);
}
