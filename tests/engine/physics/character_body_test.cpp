/*
 * Tests the slide of a character box against floors, walls, ceilings and solids. The numbers
 * follow from one geometry: y grows downwards, her position is at her feet, the box is 40 px wide
 * and 88 px high, and she rests kMargin away from a surface. The tests build a scene, step until a
 * contact is reported or for a fixed number of ticks, and then read position, velocity and contact
 * flags. walk is a horizontal speed in px per second, a tick is a sixtieth of a second, and
 * writing a negative velocity.y starts a jump.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "physics_scene.h"

using engine::Vec2;
using test::Hero;
using test::kGroundY;
using test::kMargin;
using test::PhysicsScene;

namespace {

// Walking at 250 px per second covers about 4.17 px per tick.
constexpr double kWalkStep = 250.0 / 60;

}  // namespace

TEST(CharacterBody, LandsOnFlatGroundAndStaysPut) {
    PhysicsScene s;
    s.ground();
    Hero* h = s.hero({100, 450});
    ASSERT_GT(s.step_until([&] { return h->is_on_floor(); }), 0);
    EXPECT_NEAR(h->feet(), kGroundY - kMargin, 1e-6);
    EXPECT_EQ(h->velocity.y, 0.0);
    EXPECT_EQ(h->floor_normal(), Vec2(0, -1));
    Vec2 landed = h->position();
    // Two seconds, checked in every tick, since a floor lost and found again would not show at the
    // end.
    for (int i = 0; i < 120; ++i) {
        s.step();
        ASSERT_TRUE(h->is_on_floor()) << "tick " << i;
    }
    EXPECT_NEAR(h->position().distance_to(landed), 0.0, 1e-9);
}

// A slope rising to the right from the ground at x 0. Up to 45 degrees it is a floor she stands
// on without creeping; steeper, she slides off it.
TEST(CharacterBody, SlopesUpTo45DegreesAreFloors) {
    struct Case {
        double degrees;
        bool floor;
    };
    for (Case c : {Case{30, true}, Case{40, true}, Case{43, true}, Case{46, false}}) {
        SCOPED_TRACE("slope " + std::to_string(c.degrees));
        PhysicsScene s;
        s.ground(-2000, 0);
        double rise = std::tan(test::deg(c.degrees));
        // The surface at x is kGroundY - x * rise, and she starts 120 px above it at x 200.
        s.polygon({{0, kGroundY}, {400, kGroundY - 400 * rise}, {400, 1000}, {0, 1000}});
        Hero* h = s.hero({200, kGroundY - 200 * rise - 120});
        ASSERT_GT(s.step_until([&] { return h->is_on_floor() || h->is_on_wall(); }), 0);
        EXPECT_EQ(h->is_on_floor(), c.floor);
        EXPECT_EQ(h->is_on_wall(), !c.floor);
        // Taken at the first contact, so the distance after 60 more ticks holds just the creeping
        // or sliding and not the fall.
        Vec2 first = h->position();
        s.step(60);
        if (c.floor) {
            // Box2D keeps the shapes in floats: a few millionths of a pixel.
            EXPECT_NEAR(h->floor_normal().angle(), test::deg(-90 - c.degrees), 1e-6);
            // The box stands on its corner: her feet hover above the slope under her middle.
            EXPECT_NEAR(h->feet(), kGroundY - 220 * rise - kMargin / std::cos(test::deg(c.degrees)),
                        1e-4);
            EXPECT_NEAR(h->position().distance_to(first), 0.0, 1e-9)
                << "standing still must not creep";
        } else {
            EXPECT_LT(h->position().x, first.x - 20) << "too steep: she slides down";
        }
    }
}

// Her horizontal speed holds on every part of an outline: flat seams, colinear corners, bumps,
// valleys, and two boxes that meet.
TEST(CharacterBody, WalksOverSeamsWithoutSnagging) {
    struct Case {
        const char* name;
        std::function<void(PhysicsScene&)> build;
    };
    // 120 ticks of walking lead from x 0 to x 500, which crosses the joint of the boxes at 250,
    // the whole bump and both flanks of the dune.
    std::vector<Case> cases = {
        {"outline with colinear corners",
         [](PhysicsScene& s) {
             s.polygon({{-100, 600},
                        {150, 600},
                        {300, 600},
                        {420, 600},
                        {700, 600},
                        {700, 1000},
                        {-100, 1000}});
         }},
        {"outline with a bump and a valley",
         [](PhysicsScene& s) {
             s.polygon({{-100, 600},
                        {200, 600},
                        {320, 560},
                        {420, 600},
                        {480, 610},
                        {560, 585},
                        {700, 585},
                        {700, 1000},
                        {-100, 1000}});
         }},
        {"two boxes that meet",
         [](PhysicsScene& s) {
             s.box(-100, 600, 250, 1000);
             s.box(250, 600, 700, 1000);
         }},
        {"two boxes whose tops differ by a rounding",
         [](PhysicsScene& s) {
             s.box(-100, 600, 250, 1000);
             // A step up of 0.02 px, smaller than kMargin, must not count as a wall.
             s.box(250, 599.98, 700, 1000);
         }},
        {"a sagging one-way bridge of 62 corners",
         [](PhysicsScene& s) {
             s.box(-100, 600, 0, 1000);
             std::vector<Vec2> top, outline;
             for (int i = 0; i <= 30; ++i) {
                 double u = i / 30.0;
                 // A parabola at 600 on both ends and 650 in the middle: at u 0.5 the squared term
                 // is 0 and the full 50 is added.
                 top.push_back({600 * u, 600 + 50 * (1 - (2 * u - 1) * (2 * u - 1))});
             }
             outline = top;
             // Runs back along the underside from right to left, 14 px lower, so that 31 + 31
             // corners form one ring that does not cross itself.
             for (auto it = top.rbegin(); it != top.rend(); ++it)
                 outline.push_back(*it + Vec2{0, 14});
             s.polygon(outline, true);
         }},
        {"a dune of 40 and 43 degree flanks",
         [](PhysicsScene& s) {
             // The right flank is 100 * up / down wide, about 89.7 px, so that it comes back down
             // to exactly 600.
             double up = std::tan(test::deg(40)), down = std::tan(test::deg(43.1));
             s.polygon({{-100, 600},
                        {150, 600},
                        {250, 600 - 100 * up},
                        {290, 600 - 100 * up},
                        {290 + 100 * up / down, 600},
                        {700, 600},
                        {700, 1000},
                        {-100, 1000}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        c.build(s);
        Hero* h = s.hero({0, 590});
        ASSERT_GT(s.step_until([&] { return h->is_on_floor(); }), 0);
        h->walk = 250;
        for (int i = 0; i < 120; ++i) {
            double x = h->position().x;
            s.step();
            // Measured horizontally and tick by tick: a climb must not shorten the step, and a
            // snag at a seam would be averaged away over the whole walk.
            ASSERT_NEAR(h->position().x - x, kWalkStep, 1e-6) << "tick " << i << " at x " << x;
            ASSERT_TRUE(h->is_on_floor()) << "tick " << i << " at x " << x;
            ASSERT_FALSE(h->is_on_wall()) << "tick " << i << " at x " << x;
        }
    }
}

TEST(CharacterBody, WallStopsHerAndTakesTheSpeedIntoIt) {
    PhysicsScene s;
    s.ground();
    s.box(300, 300, 340, kGroundY);
    Hero* h = s.hero({200, kGroundY});
    h->walk = 250;
    ASSERT_GT(s.step_until([&] { return h->is_on_wall(); }), 0);
    EXPECT_EQ(h->velocity.x, 0.0);
    // Half her width and the margin keep her middle at 300 - 20 - 0.08 = 279.92.
    EXPECT_NEAR(h->position().x, 300 - 20 - kMargin, 1e-6);
    EXPECT_TRUE(h->is_on_floor()) << "floor snap keeps her on the ground beside it";
    s.step(10);
    EXPECT_NEAR(h->position().x, 300 - 20 - kMargin, 1e-6);
}

// Walking up a floor slope into one too steep to stand on, she stops at its foot: the steep face
// neither lifts her nor makes her flicker between floor and air.
TEST(CharacterBody, TooSteepASlopeStopsHerAtItsFoot) {
    PhysicsScene s;
    double gentle = std::tan(test::deg(20)), steep = std::tan(test::deg(60));
    // The foot is at y 563.6. Beyond it the steep face climbs 86.6 px over a width of 50 px.
    Vec2 foot{100, 600 - 100 * gentle};
    s.polygon({{-300, 600},
               {0, 600},
               foot,
               foot + Vec2{50, -50 * steep},
               {300, foot.y - 50 * steep},
               {300, 1000},
               {-300, 1000}});
    Hero* h = s.hero({-100, 600});
    s.step();
    h->walk = 250;
    // Unhindered, 90 ticks would carry her 375 px, from -100 to 275, so by now she has met the
    // face that begins at x 100.
    s.step(90);
    Vec2 stopped = h->position();
    for (int i = 0; i < 30; ++i) {
        s.step();
        ASSERT_TRUE(h->is_on_wall()) << "tick " << i;
        ASSERT_TRUE(h->is_on_floor()) << "tick " << i;
        ASSERT_NEAR(h->position().distance_to(stopped), 0.0, 1e-9) << "tick " << i;
    }
    // As y grows downwards, this lets her feet be at most 20 * 0.364 + 1, about 8.3 px, above the
    // foot.
    EXPECT_GT(h->feet(), foot.y - 20 * gentle - 1) << "standing on the gentle slope below the foot";
}

TEST(CharacterBody, CeilingBumpEndsUpwardSpeed) {
    PhysicsScene s;
    s.ground();
    s.box(-100, 380, 100, 400);
    Hero* h = s.hero({0, kGroundY});
    s.step();
    h->velocity.y = -680;
    ASSERT_GT(s.step_until([&] { return h->is_on_ceiling(); }, 30), 0);
    EXPECT_EQ(h->velocity.y, 0.0);
    // Her head is 88 px above her feet and stops kMargin below the underside of the box at 400.
    EXPECT_NEAR(h->feet() - 88, 400 + kMargin, 1e-6);
    s.step();
    EXPECT_GT(h->feet(), 400 + 88 + kMargin) << "she falls from the ceiling at once";
    ASSERT_GT(s.step_until([&] { return h->is_on_floor(); }), 0);
}

// Whatever put her inside a solid (a teleport, a body moved onto her), the next slide gets her
// out the short way.
TEST(CharacterBody, PushesOutOfSolidsSheStartsIn) {
    struct Case {
        const char* name;
        std::function<void(PhysicsScene&)> build;
        Vec2 start;
        Vec2 expected;
    };
    std::vector<Case> cases = {
        {"30 px down in the ground",
         [](PhysicsScene& s) { s.ground(); },
         {0, 630},
         {0, 600 - kMargin}},
        {"deep in a concave outline",
         [](PhysicsScene& s) {
             // A bar 100 px thick on two legs. From 680 the way up is 80 px, while the way down,
             // until her head at 592 clears the underside at 700, would be 108 px.
             s.polygon({{-300, 600},
                        {300, 600},
                        {300, 900},
                        {200, 900},
                        {200, 700},
                        {-200, 700},
                        {-200, 900},
                        {-300, 900}});
         },
         {0, 680},
         {0, 600 - kMargin}},
        {"beside a wall moved onto her",
         [](PhysicsScene& s) {
             s.ground();
             // She spans x -20 to 20 and the wall begins at 10, so 10 px to the left is the short
             // way out. Her feet merely touch the ground at 600, so her height is expected to stay
             // without a margin.
             s.box(10, 300, 60, 600);
         },
         {0, 600},
         {10 - 20 - kMargin, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        c.build(s);
        Hero* h = s.hero(c.start);
        // Without gravity the single slide shows nothing but the push out.
        h->gravity = false;
        s.step();
        EXPECT_NEAR(h->position().x, c.expected.x, 1e-6);
        EXPECT_NEAR(h->position().y, c.expected.y, 1e-6);
    }
}

TEST(CharacterBody, SnapHoldsHerOnA43DegreeSlopeAt380PxPerSecond) {
    PhysicsScene s;
    double drop = std::tan(test::deg(43));
    s.polygon({{-400, 600}, {0, 600}, {600, 600 + 600 * drop}, {600, 1600}, {-400, 1600}});
    Hero* h = s.hero({-100, 600});
    s.step();
    // She moves 6.33 px sideways per tick while the slope drops by 5.9 px, a gap the snap has to
    // close every time or she would be in the air.
    h->walk = 380;
    for (int i = 0; i < 80; ++i) {
        s.step();
        ASSERT_TRUE(h->is_on_floor()) << "tick " << i;
    }
    // 80 ticks cover about 507 px, from -100 to 407, so she must be far down the slope and not
    // held up at its top.
    EXPECT_GT(h->feet(), 600 + 300 * drop);
}

TEST(CharacterBody, JumpLeavesTheFloorWithoutSnapping) {
    PhysicsScene s;
    s.ground();
    Hero* h = s.hero({0, kGroundY});
    s.step();
    h->velocity.y = -100;  // a small hop: less than the snap length in the first tick
    s.step();
    EXPECT_FALSE(h->is_on_floor());
    // At -100 px per second she rises about 1.7 px in a tick; a snap would have put her back at
    // kGroundY - kMargin.
    EXPECT_LT(h->feet(), kGroundY - 1);
}

// The same inputs give the same run, to the last bit.
TEST(CharacterBody, RunsAreDeterministic) {
    // Each run builds a fresh scene, so no state is handed from one to the other. The course joins
    // a bump, a one-way plank and a moving raft with jumps and turns.
    auto run = [] {
        PhysicsScene s;
        s.polygon({{-100, 600},
                   {200, 600},
                   {320, 560},
                   {420, 600},
                   {900, 600},
                   {900, 1000},
                   {-100, 1000}});
        s.box(500, 480, 640, 498, true);
        auto* raft = s.level->add_child(std::make_unique<test::SelfMoving>());
        raft->add_rect({-60, 0, 120, 14}, {.one_way = true});
        raft->path = [](double t) {
            return Vec2{720 + 60 * std::sin(t), 470 + 7 * std::sin(t * 1.7)};
        };
        Hero* h = s.hero({0, 590});
        std::vector<Vec2> trail;
        for (int i = 0; i < 300; ++i) {
            // Blocks of 40 ticks: two to the right, then one to the left, first in ticks 80 to
            // 119.
            h->walk = (i / 40) % 3 == 2 ? -200 : 250;
            if (i % 50 == 10 && h->is_on_floor()) h->velocity.y = -680;
            s.step();
            trail.push_back(h->position());
        }
        return trail;
    };
    std::vector<Vec2> a = run(), b = run();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "tick " << i;
}
