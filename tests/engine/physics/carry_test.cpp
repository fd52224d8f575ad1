/*
 * Tests how a moving floor takes the heroine along. The tests first step until she stands on the
 * carrier, then change the carrier or her own state, and compare her position with the place of
 * the carrier that her slide could see. That place depends on the order within a tick: children
 * run in the order they were added, the level's hook runs before her slide, and a tween moves
 * things after the tick.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/tween.h"
#include "physics_scene.h"

using engine::MovingBody;
using engine::Vec2;
using test::Hero;
using test::kMargin;
using test::PhysicsScene;
using test::SelfMoving;

namespace {

// Returns a raft owned by the level, 120 px wide, whose top edge lies at the body's own y, so feet
// resting on it are at path(t).y - kMargin. It is placed at path(0) before it joins the level, so
// it never stands there at the origin.
SelfMoving* driftwood(PhysicsScene& s, std::function<Vec2(double)> path) {
    auto body = std::make_unique<SelfMoving>();
    body->add_rect({-60, 0, 120, 14}, {.one_way = true});
    body->path = std::move(path);
    body->set_position(body->path(0));
    return s.level->add_child(std::move(body));
}

}  // namespace

// A platform that moves itself carries her whether it moves before her in the tick or after her.
TEST(Carry, SelfMovingPlatformCarriesHerInEitherTreeOrder) {
    for (bool platform_first : {true, false}) {
        SCOPED_TRACE(platform_first ? "platform first" : "heroine first");
        PhysicsScene s;
        auto path = [](double t) { return Vec2{100 * t, 500 + 7 * std::sin(t * 1.7)}; };
        // Tree order is the order of adding, so the raft is created either here, before the hero,
        // or after her.
        SelfMoving* raft = platform_first ? driftwood(s, path) : nullptr;
        Hero* h = s.hero({0, 490});
        if (!raft) raft = driftwood(s, path);
        ASSERT_GT(s.step_until([&] { return h->is_on_floor(); }), 0);
        // Carried by the raft's motion up to her slide: one tick behind when it moves after her.
        auto raft_seen = [&] {
            // clock already counts the raft's latest move, so one tick less gives the place it had
            // during her slide.
            return platform_first ? raft->position() : raft->path(raft->clock - test::kTick);
        };
        // The offset need not be zero, since the raft drifts 100 px per second while she is still
        // falling. It just has to stay constant.
        double start = h->position().x - raft_seen().x;
        for (int i = 0; i < 1200; ++i) {  // 20 s of bobbing and drifting
            s.step();
            ASSERT_TRUE(h->is_on_floor()) << "tick " << i;
            ASSERT_EQ(h->velocity.x, 0.0) << "her own speed holds none of the raft's";
            Vec2 raft_at = raft_seen();
            ASSERT_NEAR(h->position().x - raft_at.x, start, 1e-6) << "tick " << i;
            ASSERT_NEAR(h->feet(), raft_at.y - kMargin, 1e-6) << "tick " << i;
        }
    }
}

// Placed by other code: 10 px up every tick by the level's hook (a one-way seat rising under
// her), or every frame by a tween.
TEST(Carry, PlacedPlatformCarriesHer) {
    struct Case {
        const char* name;
        std::function<void(PhysicsScene&, MovingBody*)> drive;
        bool after_tick;
    };
    std::vector<Case> cases = {
        {"moved by the level's hook",
         [](PhysicsScene& s, MovingBody* seat) {
             // Both cases move the seat alike: 20 ticks of (3, -10) add up to (60, -200), the
             // distance the tween covers in a third of a second.
             s.level->physics_hook = [seat] { seat->translate({3, -10}); };
         },
         false},
        {"moved by a tween",
         [](PhysicsScene&, MovingBody* seat) {
             auto tween = seat->create_tween();
             tween->tween_property(seat, &MovingBody::position, &MovingBody::set_position,
                                   seat->position() + Vec2{60, -200}, 20.0 / 60);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        auto* seat = s.level->add_child(std::make_unique<MovingBody>());
        seat->add_rect({-64, 0, 128, 16}, {.one_way = true});
        seat->set_position({0, 500});
        Hero* h = s.hero({0, 480});
        ASSERT_GT(s.step_until([&] { return h->is_on_floor(); }), 0);
        // Started after she has landed, so that the seat is at rest when she first touches it.
        c.drive(s, seat);
        for (int i = 0; i < 20; ++i) {
            Vec2 before = seat->position();
            s.step();
            // Moved in the tick before her slide she rides along at once; moved in the frame
            // after it, she follows in the next tick.
            Vec2 seen = c.after_tick ? before : seat->position();
            ASSERT_TRUE(h->is_on_floor()) << "tick " << i;
            ASSERT_EQ(h->floor_body(), seat) << "tick " << i;
            ASSERT_NEAR(h->feet(), seen.y - kMargin, 1e-6) << "tick " << i;
            ASSERT_NEAR(h->position().x, seen.x, 1e-6) << "tick " << i;
            ASSERT_EQ(h->velocity.y, 0.0);
        }
        // The seat climbs from 500 to about 300, so the loop cannot have passed on a seat that
        // stood still.
        EXPECT_LT(seat->position().y, 320);
    }
}

TEST(Carry, LeavingAPlatformAddsNoSpeed) {
    PhysicsScene s;
    SelfMoving* raft = driftwood(s, [](double t) { return Vec2{200 * t, 500}; });
    Hero* h = s.hero({0, 490});
    ASSERT_GT(s.step_until([&] { return h->is_on_floor(); }), 0);
    s.step(30);
    double x = h->position().x;
    h->velocity.y = -680;
    for (int i = 0; i < 20; ++i) {
        s.step();
        ASSERT_FALSE(h->is_on_floor());
        ASSERT_EQ(h->velocity.x, 0.0);
    }
    EXPECT_NEAR(h->position().x, x + 200.0 / 60, 1e-6) << "only the carry of her take-off tick";
    // The raft goes on for 20 * 200 / 60 = 66.7 px, of which she shares 3.3 px, so it is at least
    // 63 px ahead of her.
    EXPECT_GT(raft->position().x, h->position().x + 60);
}

// The carry follows the body, not its shapes: a seat moved inside its body is the owner's to
// follow with her.
TEST(Carry, ShapeMovedInsideItsBodyDoesNotCarry) {
    PhysicsScene s;
    auto* animal = s.level->add_child(std::make_unique<MovingBody>());
    engine::CollisionShape* seat = animal->add_rect({-60, -8, 120, 16}, {.one_way = true});
    // The top of the seat is at 600 - 100 - 8 = 492, and at 532 once the offset is -60.
    seat->set_offset({0, -100});
    animal->set_position({0, 600});
    Hero* h = s.hero({0, 480});
    ASSERT_GT(s.step_until([&] { return h->is_on_floor(); }), 0);
    double feet = h->feet();
    seat->set_offset({0, -60});  // the seat sinks 40 px
    s.step();
    EXPECT_FALSE(h->is_on_floor());
    // Exact equality holds because the tick in which she loses the floor does not yet move her
    // down.
    EXPECT_EQ(h->feet(), feet) << "she is not moved with it";
}

TEST(Carry, DisabledCarrierCarriesNothing) {
    PhysicsScene s;
    SelfMoving* raft = driftwood(s, [](double t) { return Vec2{0, 500 - 60 * t}; });
    Hero* h = s.hero({0, 490});
    ASSERT_GT(s.step_until([&] { return h->is_on_floor(); }), 0);
    // Called between ticks, so it takes effect at once. The raft itself goes on rising by 60 / 60
    // = 1 px per tick.
    raft->shape(0)->set_enabled_deferred(false);
    double feet = h->feet();
    s.step();
    EXPECT_FALSE(h->is_on_floor());
    EXPECT_EQ(h->feet(), feet) << "not lifted with it";
}

TEST(Carry, CarrierFreedUnderHerIsForgotten) {
    PhysicsScene s;
    SelfMoving* raft = driftwood(s, [](double t) { return Vec2{50 * t, 500}; });
    Hero* h = s.hero({0, 490});
    ASSERT_GT(s.step_until([&] { return h->is_on_floor(); }), 0);
    s.level->physics_hook = [&] {
        // remove_child hands over the node and destroy_node ends it in the middle of the tick,
        // before her slide. Clearing raft turns later calls of the hook into no-ops.
        if (raft) engine::destroy_node(s.level->remove_child(raft));
        raft = nullptr;
    };
    s.step();
    EXPECT_FALSE(h->is_on_floor());
    // A floor body still remembered here would point to a destroyed node.
    EXPECT_EQ(h->floor_body(), nullptr);
    s.step(5);
    EXPECT_GT(h->feet(), 500);
}

TEST(Carry, StaleFloorCarriesNothing) {
    PhysicsScene s;
    SelfMoving* raft = driftwood(s, [](double t) { return Vec2{100 * t, 500}; });
    Hero* h = s.hero({0, 490});
    ASSERT_GT(s.step_until([&] { return h->is_on_floor(); }), 0);
    h->set_physics_process(false);  // a cut-scene
    s.step(30);
    // She is put far from the raft while her last slide still had it as the floor. The next slide
    // must not turn the raft's motion since then into a carry.
    h->set_position({0, 300});
    h->set_physics_process(true);
    s.step();
    EXPECT_EQ(h->position().x, 0.0) << "the raft's 50 px while she was away do not drag her";
    EXPECT_GT(raft->position().x, 50);
}
