/*
 * Checks the easing curves as plain functions, then tweens that move a Target's y along them. The
 * tween_ calls build up a tween's steps. It then advances either through tree.frame(), where
 * pausing or freeing its node matters, or straight through step(), where a test picks exact
 * amounts of time. Tests that compare positions partway set linear motion, so the numbers can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/easing.h"
#include "engine/core/scene_tree.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"

using engine::Ease;
using engine::Node;
using engine::SceneTree;
using engine::Trans;

namespace {

constexpr double kFrame = 1.0 / 60;

struct Target : Node {
    double y = 0.0;
    double get_y() const { return y; }
    void set_y(double v) { y = v; }
};

}  // namespace

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The enum numbers are walked from 0, so this covers the curves up to Bounce and the modes up
    // to OutIn; one numbered after these would not be tested.
    for (int t = 0; t <= static_cast<int>(Trans::Bounce); ++t)
        for (int e = 0; e <= static_cast<int>(Ease::OutIn); ++e) {
            auto tr = static_cast<Trans>(t);
            auto ea = static_cast<Ease>(e);
            EXPECT_NEAR(engine::ease(tr, ea, 0.0), 0.0, 1e-9) << t << "/" << e;
            EXPECT_NEAR(engine::ease(tr, ea, 1.0), 1.0, 1e-9) << t << "/" << e;
        }
}

TEST(Easing, ValuesAtFixedSteps) {
    struct Case {
        Trans trans;
        Ease ease;
        double t;
        double expected;
    };
    // Quad shows how the modes relate: In at 0.5 is 0.5 * 0.5 = 0.25, and Out mirrors it to 1 -
    // 0.25 = 0.75. InOut at 0.25 is half of In at 0.5, so 0.125, and OutIn at 0.25 is half of Out
    // at 0.5, so 0.375. Back In is below zero at 0.5, about -0.088, as it first moves away from
    // the goal.
    const Case cases[] = {
        {Trans::Linear, Ease::In, 0.25, 0.25},
        {Trans::Sine, Ease::In, 0.5, 1 - std::cos(M_PI / 4)},
        {Trans::Sine, Ease::InOut, 0.5, 0.5},
        {Trans::Quad, Ease::In, 0.5, 0.25},
        {Trans::Quad, Ease::Out, 0.5, 0.75},
        {Trans::Quad, Ease::InOut, 0.25, 0.125},
        {Trans::Quad, Ease::OutIn, 0.25, 0.375},
        {Trans::Cubic, Ease::In, 0.5, 0.125},
        {Trans::Quart, Ease::Out, 0.5, 1 - 0.0625},
        {Trans::Quint, Ease::In, 0.5, 0.03125},
        {Trans::Expo, Ease::In, 0.5, std::pow(2.0, -5)},
        {Trans::Circ, Ease::In, 0.6, 0.2},
        {Trans::Back, Ease::In, 0.5, 0.125 * (2.70158 - 2 * 1.70158)},
        {Trans::Back, Ease::Out, 0.5, 1 - 0.125 * (2.70158 - 2 * 1.70158)},
        {Trans::Bounce, Ease::Out, 0.5, 0.765625},
        {Trans::Elastic, Ease::Out, 0.5, 1 + std::pow(2.0, -5) * std::sin((0.5 - 0.075) * 2 * M_PI / 0.3)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine::ease(c.trans, c.ease, c.t), c.expected, 1e-9)
            << static_cast<int>(c.trans) << "/" << static_cast<int>(c.ease) << " at " << c.t;
    // Out at 0.7 is 1 minus In at 0.3, which is about -0.08, so this gives about 1.08.
    EXPECT_GT(engine::ease(Trans::Back, Ease::Out, 0.7), 1.0) << "back overshoots";
}

TEST(Tween, PropertyMovesLinearlyFrameByFrameAndFinishes) {
    SceneTree tree;
    auto* t = tree.root().add_child(std::make_unique<Target>());
    auto tween = t->create_tween();
    tween->tween_property(t, &Target::get_y, &Target::set_y, 60.0, 1.0).set_trans(Trans::Linear);
    int finished = 0;
    tween->finished.connect([&] { ++finished; });
    for (int i = 1; i <= 30; ++i) tree.frame(kFrame);
    // 30 frames are 0.5 s, half the way to 60. The end is compared more strictly below, since the
    // tween must land on its goal and not on a sum of small steps.
    EXPECT_NEAR(t->y, 30.0, 1e-9);
    for (int i = 0; i < 30; ++i) tree.frame(kFrame);
    EXPECT_DOUBLE_EQ(t->y, 60.0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween->is_running());
}

TEST(Tween, SequenceHandsLeftoverTimeOnAndParallelStepsRunTogether) {
    SceneTree tree;
    auto* a = tree.root().add_child(std::make_unique<Target>());
    auto* b = tree.root().add_child(std::make_unique<Target>());
    std::vector<std::string> calls;
    auto tween = a->create_tween();
    tween->set_trans(Trans::Linear);
    tween->tween_property(a, &Target::get_y, &Target::set_y, 10.0, 0.25);
    tween->parallel().tween_property(b, &Target::get_y, &Target::set_y, 20.0, 0.5);
    tween->tween_callback([&] { calls.push_back("call"); });
    tween->tween_interval(0.25);
    // Relative to y when this step starts, not when it is built: a stands at 10 by then, so the
    // goal is 0.
    tween->tween_property(a, &Target::get_y, &Target::set_y, -10.0, 0.5).as_relative();
    tween->step(0.25);
    EXPECT_DOUBLE_EQ(a->y, 10.0);
    EXPECT_DOUBLE_EQ(b->y, 10.0);
    EXPECT_TRUE(calls.empty());
    tween->step(0.5);  // 0.25 finishes b, the callback runs, 0.25 of interval
    EXPECT_DOUBLE_EQ(b->y, 20.0);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_DOUBLE_EQ(a->y, 10.0);
    // Half of the last step's 0.5 s, so a is halfway from 10 to 0.
    tween->step(0.25);
    EXPECT_DOUBLE_EQ(a->y, 5.0);
    tween->step(1.0);
    EXPECT_DOUBLE_EQ(a->y, 0.0);
    EXPECT_FALSE(tween->is_running());
}

TEST(Tween, LoopsRestartFromTheCurrentValueAndEndlessLoopsKeepGoing) {
    SceneTree tree;
    auto* a = tree.root().add_child(std::make_unique<Target>());
    auto tween = a->create_tween();
    tween->set_loops(3).set_trans(Trans::Linear);
    tween->tween_property(a, &Target::get_y, &Target::set_y, 1.0, 0.5).as_relative();
    // 1.25 s are two full runs of 0.5 s and half of a third: 1 + 1 + 0.5. Every run starts from
    // where the one before ended.
    tween->step(1.25);
    EXPECT_DOUBLE_EQ(a->y, 2.5);
    tween->step(5.0);
    EXPECT_DOUBLE_EQ(a->y, 3.0);
    EXPECT_FALSE(tween->is_running());

    auto endless = a->create_tween();
    // Zero means no end. Steps of 0.07 against rounds of 0.1 cross the end of a round at changing
    // points, and step() must still report that it goes on.
    endless->set_loops(0);
    endless->tween_interval(0.1);
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(endless->step(0.07));

    auto empty_loop = a->create_tween();
    empty_loop->set_loops(0);
    empty_loop->tween_callback([] {});
    EXPECT_FALSE(empty_loop->step(kFrame)) << "a loop without duration is stopped, not spun";
}

TEST(Tween, ABoundTweenPausesWithItsNodeAndDiesWithIt) {
    SceneTree tree;
    auto* a = tree.root().add_child(std::make_unique<Target>());
    auto tween = a->create_tween();
    tween->tween_property(a, &Target::get_y, &Target::set_y, 1.0, 1.0);
    tree.set_paused(true);
    tree.frame(0.5);
    EXPECT_DOUBLE_EQ(a->y, 0.0);
    tree.set_paused(false);
    tree.frame(kFrame);
    EXPECT_GT(a->y, 0.0);
    a->queue_free();
    // a is freed only at the end of this frame, so the next one is the first without it.
    tree.frame(kFrame);
    tree.frame(kFrame);  // the tween must not touch its freed target
    SUCCEED();
}

TEST(Tween, ATweenOnAFreedTargetStopsAndACoroutineCanAwaitATween) {
    SceneTree tree;
    auto* owner = tree.root().add_child(std::make_unique<Target>());
    auto* other = tree.root().add_child(std::make_unique<Target>());
    auto doomed = owner->create_tween();
    // Bound to owner but moving other, so the tween outlives its target and has to stop without
    // its own node going away.
    doomed->tween_property(other, &Target::get_y, &Target::set_y, 5.0, 1.0);
    other->queue_free();
    tree.frame(kFrame);
    tree.frame(kFrame);
    EXPECT_FALSE(doomed->is_running());

    bool after = false;
    auto waits = [&](Target& t) -> engine::Task<> {
        auto tw = t.create_tween();
        tw->tween_property(&t, &Target::get_y, &Target::set_y, 2.0, 0.1);
        co_await *tw;
        after = true;
    };
    waits(*owner);
    // Five frames make 0.083 s of the 0.1; the sixth ends the tween and resumes the coroutine in
    // that same frame.
    for (int i = 0; i < 5; ++i) tree.frame(kFrame);
    EXPECT_FALSE(after);
    tree.frame(kFrame);
    EXPECT_TRUE(after);
}
