/*
 * Tests how bodies take in shapes and how collisions follow layers, transforms and moves made by
 * code. The tests build a PhysicsScene, add bodies below its level and, where collisions matter,
 * let a Hero fall and read her floor state. Refusals are checked by the returned value and by the
 * text captured from stderr, followed by some ticks that show the scene still working.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "physics_scene.h"

using engine::Vec2;
using test::Hero;
using test::kGroundY;
using test::kMargin;
using test::PhysicsScene;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TEST(Bodies, BadGeometryIsRejectedWithoutHarm) {
    struct Case {
        const char* name;
        std::vector<Vec2> polygon;  // empty: the rectangle below
        engine::Rect2 rect;
    };
    std::vector<Case> cases = {
        {"rectangle without width", {}, {0, 0, 0, 10}},
        {"rectangle of negative height", {}, {0, 0, 10, -5}},
        {"rectangle at NaN", {}, {kNaN, 0, 10, 10}},
        {"two corners", {{0, 0}, {10, 0}}, {}},
        {"corners on one line", {{0, 0}, {10, 0}, {20, 0}, {5, 0}}, {}},
        {"one corner repeated", {{3, 3}, {3, 3}, {3, 3.001}, {3, 3}}, {}},
        {"crossing edges", {{0, 0}, {10, 10}, {10, 0}, {0, 20}}, {}},
        {"a spike folding back", {{0, 0}, {10, 0}, {10, 10}, {10, 5}, {0, 10}}, {}},
        {"a NaN corner", {{0, 0}, {10, 0}, {kNaN, 10}}, {}},
        {"an infinite corner", {{0, 0}, {10, 0}, {0, std::numeric_limits<double>::infinity()}}, {}},
    };
    PhysicsScene s;
    auto* body = s.level->add_child(std::make_unique<engine::StaticBody>());
    // Collected over the whole table: the reasons are searched in the joined text, so a missing
    // message is noticed, but not which case should have printed it. gtest allows one stderr
    // capture at a time, so it has to be fetched before another can start.
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::CollisionShape* shape =
            c.polygon.empty() ? body->add_rect(c.rect) : body->add_polygon(c.polygon);
        EXPECT_EQ(shape, nullptr);
    }
    std::string said = testing::internal::GetCapturedStderr();
    for (const char* reason : {"no width or no height", "not a finite rectangle",
                               "fewer than three", "no area", "edges cross", "not a finite number"})
        EXPECT_NE(said.find(reason), std::string::npos) << reason;
    // A refused shape must leave nothing behind on the body. The fall that follows shows that the
    // world still simulates with this empty body in it.
    EXPECT_EQ(body->shape_count(), 0u);
    s.ground();
    Hero* h = s.hero({0, 500});
    s.step(60);
    EXPECT_TRUE(h->is_on_floor());
}

TEST(Bodies, ConvexPolygonsStayWholeOthersBecomeOutlines) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        bool outline;
    };
    std::vector<Vec2> circle;
    // Twelve corners, 30 degrees apart at radius 50. The circle is convex, yet expected as an
    // outline: a Box2D polygon holds eight corners by default.
    for (int i = 0; i < 12; ++i) circle.push_back(Vec2::from_angle(i * M_PI / 6) * 50);
    std::vector<Case> cases = {
        {"triangle", {{0, 0}, {10, 0}, {0, 10}}, false},
        {"triangle wound the other way", {{0, 0}, {0, 10}, {10, 0}}, false},
        {"square with a colinear corner", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, false},
        {"L shape", {{0, 0}, {20, 0}, {20, 5}, {5, 5}, {5, 20}, {0, 20}}, true},
        {"twelve-cornered circle", circle, true},
    };
    PhysicsScene s;
    auto* body = s.level->add_child(std::make_unique<engine::StaticBody>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::CollisionShape* shape = body->add_polygon(c.points);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->world_geometry().outline, c.outline);
    }
}

TEST(Bodies, BadMovesAreRefused) {
    PhysicsScene s;
    s.ground();
    Hero* h = s.hero({0, kGroundY});
    // One tick settles her at the margin above the ground, which is the position compared after
    // both refused moves.
    s.step();
    testing::internal::CaptureStderr();
    EXPECT_EQ(h->move_and_slide({kNaN, 0}, test::kTick), Vec2());
    EXPECT_EQ(h->move_and_slide({10, 0}, kNaN), Vec2());
    EXPECT_EQ(h->position(), Vec2(0, kGroundY - 0.08));
    h->set_position({kNaN, 0});
    // With no finite position the velocity comes back as it was given, whereas a velocity or delta
    // that is not finite yields zero.
    EXPECT_EQ(h->move_and_slide({10, 0}, test::kTick), Vec2(10, 0));
    EXPECT_FALSE(h->set_box({0, 10}, {}));
    // A body at no finite place collides with nothing and harms nothing.
    auto* lost = s.level->add_child(std::make_unique<engine::StaticBody>());
    lost->add_rect({0, 0, 10, 10});
    lost->set_position({kNaN, kNaN});
    // She needs a finite place again before she can land. The lost body stays in the world during
    // these ticks.
    h->set_position({0, kGroundY});
    s.step(3);
    std::string said = testing::internal::GetCapturedStderr();
    for (const char* what :
         {"velocity or delta not finite", "position not finite", "box of Hero", "no finite place"})
        EXPECT_NE(said.find(what), std::string::npos) << what;
    EXPECT_TRUE(h->is_on_floor());
}

TEST(Bodies, LayersAndMasksChooseWhatCollides) {
    struct Case {
        uint32_t layer;
        uint32_t mask;
        bool stands;
    };
    // The hero's mask is matched bit by bit against the ground's layer: 2 & 1 is 0, so she falls
    // through, while 2 & 3 is 2 and she stands.
    for (Case c : {Case{1, 1, true}, Case{0, 1, false}, Case{2, 1, false}, Case{2, 3, true}}) {
        SCOPED_TRACE("layer " + std::to_string(c.layer) + " mask " + std::to_string(c.mask));
        PhysicsScene s;
        s.ground()->set_collision_layer(c.layer);
        Hero* h = s.hero({0, 550});
        h->set_collision_mask(c.mask);
        s.step(60);
        EXPECT_EQ(h->is_on_floor(), c.stands);
    }
}

// Shapes follow their body's whole transform, mirroring included: a seat to the right of a
// mirrored animal's origin lies to its left.
TEST(Bodies, MirroredBodyMirrorsItsShapes) {
    for (double side : {1.0, -1.0}) {
        PhysicsScene s;
        auto* animal = s.level->add_child(std::make_unique<engine::MovingBody>());
        // Spans x 20 to 80, or -80 to -20 under scale -1, with its top at 500 - 8 = 492. The
        // heroes are 40 px wide and start 12 px above that at x -50 and 50, so one of them is over
        // the seat and the other over nothing.
        animal->add_rect({20, -8, 60, 16}, {.one_way = true});
        animal->set_position({0, 500});
        animal->set_scale({side, 1});
        Hero* left = s.hero({-50, 480});
        Hero* right = s.hero({50, 480});
        s.step(30);
        EXPECT_EQ(right->is_on_floor(), side > 0);
        EXPECT_EQ(left->is_on_floor(), side < 0);
    }
}

// A static body moved by code, itself or through its parent, is seen from the next tick on.
TEST(Bodies, StaticBodyMovedByCodeCountsFromTheNextTick) {
    for (bool move_parent : {false, true}) {
        SCOPED_TRACE(move_parent ? "parent moved" : "body moved");
        PhysicsScene s;
        auto* holder = s.level->add_child(std::make_unique<engine::Node2D>());
        auto* plank = holder->add_child(std::make_unique<engine::StaticBody>());
        plank->add_rect({-100, 500, 200, 20});
        s.box(300, 300, 400, 320);  // a body of another parent between them
        // Shares the holder, so moving the parent shifts two bodies at once. It lies 200 px below
        // the plank and must not be the floor she ends on.
        auto* far = holder->add_child(std::make_unique<engine::StaticBody>());
        far->add_rect({-100, 700, 200, 20});
        Hero* h = s.hero({0, 480});
        ASSERT_GT(s.step_until([&] { return h->is_on_floor(); }), 0);
        bool moved = false;
        s.level->physics_hook = [&] {
            // The hook runs every tick; without this guard the plank would drop another 100 px
            // each time.
            if (moved) return;
            moved = true;
            (move_parent ? static_cast<engine::Node2D*>(holder) : plank)->translate({0, 100});
        };
        s.step();
        EXPECT_TRUE(h->is_on_floor()) << "the tick that moved it still saw it where it was";
        EXPECT_NEAR(h->feet(), 500 - kMargin, 1e-6);
        // More than one tick, because she has to fall 100 px to the plank's new place. A result of
        // 1 would mean that the plank still held her at its old height.
        ASSERT_GT(s.step_until([&] { return h->is_on_floor(); }), 1);
        EXPECT_NEAR(h->feet(), 600 - kMargin, 1e-6);
        EXPECT_EQ(h->floor_body(), plank);
    }
}
