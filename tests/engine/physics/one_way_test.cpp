/*
 * Tests surfaces that hold her from above and nowhere else. She passes through them from below and
 * from the side, may stand inside them without being pushed, and is caught when her feet come down
 * on the top or are just below it. Shapes are switched with set_enabled_deferred, which acts at
 * once between ticks but waits until a running tick is over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "physics_scene.h"

using engine::Vec2;
using test::Hero;
using test::kGroundY;
using test::kMargin;
using test::PhysicsScene;

// From the ground she jumps up through the plank (a rectangle, or a sagging plank outline that is
// concave) and lands on its top.
TEST(OneWay, JumpUpThroughAndLandOnTop) {
    struct Case {
        const char* name;
        std::function<engine::StaticBody*(PhysicsScene&)> build;
        double top_at_her;
    };
    std::vector<Case> cases = {
        {"rectangle", [](PhysicsScene& s) { return s.box(-100, 500, 100, 518, true); }, 500},
        {"sagging plank outline",
         [](PhysicsScene& s) {
             return s.polygon({{-150, 490},
                               {-50, 505},
                               {50, 505},
                               {150, 490},
                               {150, 504},
                               {50, 519},
                               {-50, 519},
                               {-150, 504}},
                              true);
         },
         505},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        s.ground();
        engine::StaticBody* plank = c.build(s);
        // Standing at 600 she has her head at 512, already 6 px inside the rectangle that reaches
        // down to 518. This overlap must neither push her nor stop the jump.
        Hero* h = s.hero({0, kGroundY});
        s.step();
        h->velocity.y = -680;
        bool blocked = false;
        int ticks = s.step_until([&] {
            // Latched over all ticks, because a bump on the way up would no longer show in the
            // flags once she has landed.
            blocked = blocked || h->is_on_ceiling() || h->is_on_wall();
            return h->is_on_floor();
        });
        ASSERT_GT(ticks, 0);
        EXPECT_FALSE(blocked) << "nothing stops her on the way up";
        // She could also have come back down to the ground, so the floor has to be the plank
        // itself.
        EXPECT_EQ(h->floor_body(), plank);
        EXPECT_NEAR(h->feet(), c.top_at_her - kMargin, 1e-6);
        s.step(30);
        EXPECT_EQ(h->floor_body(), plank);
    }
}

TEST(OneWay, SideAndBelowNeverBlock) {
    PhysicsScene s;
    s.ground();
    s.box(100, 540, 300, 558, true);  // at her chest height
    Hero* h = s.hero({0, kGroundY});
    h->walk = 250;
    // 90 ticks cover 375 px, past the plank's end at 300. Its height of 540 to 558 lies within her
    // 512 to 600, and steady feet show that she is not lifted onto it.
    for (int i = 0; i < 90; ++i) {
        s.step();
        ASSERT_FALSE(h->is_on_wall()) << "tick " << i;
        ASSERT_NEAR(h->feet(), kGroundY - kMargin, 1e-6) << "tick " << i;
    }
    EXPECT_GT(h->position().x, 350);
}

// A plate switched on while she stands inside it leaves her where she is; a plate whose top her
// feet only just miss from below still catches her.
TEST(OneWay, NeverPushesOutFromInside) {
    PhysicsScene s;
    s.ground();
    // The top at 583 is about 17 px above her feet, beyond the reach that lifts her from 3 px
    // below a top.
    engine::StaticBody* plate = s.box(-39, 583, 39, 601, true);
    plate->shape(0)->set_enabled_deferred(false);
    Hero* h = s.hero({0, kGroundY});
    s.step(5);
    plate->shape(0)->set_enabled_deferred(true);
    EXPECT_TRUE(plate->shape(0)->is_enabled()) << "outside a tick it switches at once";
    for (int i = 0; i < 30; ++i) {
        s.step();
        ASSERT_NEAR(h->feet(), kGroundY - kMargin, 1e-6) << "tick " << i;
    }
    h->walk = 250;
    // 125 px of walking takes her whole box beyond the plate's right edge at 39.
    s.step(30);
    EXPECT_NEAR(h->feet(), kGroundY - kMargin, 1e-6) << "and she walks out of it";
}

TEST(OneWay, FeetJustBelowTheTopAreLiftedOnto) {
    PhysicsScene s;
    s.box(-100, 500, 100, 518, true);
    Hero* h = s.hero({0, 503});  // 3 px inside, within the reach of one-way floors
    s.step();
    EXPECT_TRUE(h->is_on_floor());
    EXPECT_NEAR(h->feet(), 500 - kMargin, 1e-6);
}

TEST(OneWay, SwitchOffTakesEffectAfterTheRunningTick) {
    PhysicsScene s;
    engine::StaticBody* plank = s.box(-100, 500, 100, 518, true);
    Hero* h = s.hero({0, 480});
    ASSERT_GT(s.step_until([&] { return h->is_on_floor(); }), 0);
    int tick = 0;
    s.level->physics_hook = [&] {
        // The hook runs before her slide in the third tick. Because the switch waits, that slide
        // still finds the plank.
        if (++tick == 3) plank->shape(0)->set_enabled_deferred(false);
    };
    s.step(3);
    EXPECT_FALSE(plank->shape(0)->is_enabled());
    EXPECT_TRUE(h->is_on_floor()) << "the tick that switched it off still stood on it";
    EXPECT_NEAR(h->feet(), 500 - kMargin, 1e-6);
    s.step();
    EXPECT_FALSE(h->is_on_floor()) << "the next tick finds no floor";
    s.step();
    EXPECT_GT(h->feet(), 500) << "and she falls";
}

// Walking down a thin one-way beach slope, the floor snap keeps her on it.
TEST(OneWay, SnapLandsOnOneWaySlopes) {
    PhysicsScene s;
    s.ground(-2000, 0);
    // About 14.6 degrees: at walking speed the surface drops 1.1 px per tick, which the snap has
    // to follow.
    double slope = 0.26;
    s.polygon({{0, 600}, {400, 600 + 400 * slope}, {400, 620 + 400 * slope}, {0, 620}}, true);
    Hero* h = s.hero({-60, kGroundY});
    s.step();
    h->walk = 250;
    for (int i = 0; i < 80; ++i) {
        s.step();
        ASSERT_TRUE(h->is_on_floor()) << "tick " << i << " at x " << h->position().x;
    }
    // 80 ticks lead from -60 to about 273, so she has crossed the joint at x 0 and most of the
    // slope.
    EXPECT_GT(h->position().x, 250);
}
