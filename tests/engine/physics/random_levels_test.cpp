#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/rng.h"
#include "physics_scene.h"

using engine::Vec2;
using test::Hero;
using test::PhysicsScene;
using test::SelfMoving;

namespace {

using Outline = std::vector<Vec2>;

// Written apart from the engine's own tests, so the check does not share their faults.
bool inside(const Outline& poly, Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < poly[j].x + (p.y - poly[j].y) / (poly[i].y - poly[j].y) * (poly[i].x - poly[j].x))
            in = !in;
    }
    return in;
}

Outline rect(double x, double y, double w, double h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

// Ground, walls and per 200 px one random solid (box, wedge or spiky concave outline) standing in
// the ground; one-way plates above them and rafts bobbing and jumping between.
struct RandomLevel {
    PhysicsScene s;
    std::vector<Outline> solids;
    Hero* hero;

    explicit RandomLevel(uint64_t seed) {
        engine::Rng rng(seed);
        solid(rect(-1700, 600, 3400, 400));
        solid(rect(-1700, -400, 100, 1000));
        solid(rect(1600, -400, 100, 1000));
        for (double x = -1400; x < 1400; x += 200) {
            double cx = x + rng.randf_range(60, 140);
            switch (rng.randi_range(0, 2)) {
                case 0:
                    solid(rect(cx - rng.randf_range(10, 60), rng.randf_range(420, 590),
                               rng.randf_range(20, 120), 200));
                    break;
                case 1: {
                    double w = rng.randf_range(40, 160), h = rng.randf_range(10, 170);
                    solid({{cx - w / 2, 610},
                           {cx + w / 2, 610},
                           {cx + rng.randf_range(-w / 2, w / 2), 610 - h}});
                    break;
                }
                default: {
                    Outline star;
                    for (int i = 0; i < 12; ++i) {
                        double r = i % 2 ? rng.randf_range(20, 50) : rng.randf_range(50, 110);
                        star.push_back(Vec2{cx, 600} + Vec2::from_angle(-i * M_PI / 6) * r);
                    }
                    solid(star);
                }
            }
            double top = rng.randf_range(330, 420);
            s.box(cx - 50, top, cx + 50, top + 18, true);
        }
        for (int i = 0; i < 3; ++i) {
            auto* raft = s.level->add_child(std::make_unique<SelfMoving>());
            raft->add_rect({-60, 0, 120, 14}, {.one_way = true});
            double x0 = rng.randf_range(-1200, 1200), phase = rng.randf_range(0, 6);
            raft->path = [x0, phase](double t) {
                double jump = std::fmod(t + phase, 2.0) < 1.0 ? 0.0 : -10.5;  // a sudden step
                return Vec2{x0 + 150 * std::sin(t * 0.5 + phase),
                            300 + 7 * std::sin(t * 1.7) + jump};
            };
        }
        hero = s.hero({0, 100});
    }
    void solid(Outline o) {
        s.polygon(o);
        solids.push_back(std::move(o));
    }
    // Whether the inside of her box (kept `skin` in from its edges) reaches into any solid.
    bool in_a_solid(double skin) const {
        Vec2 c = hero->position() + hero->box_center(),
             half = hero->box_size() * 0.5 - Vec2{skin, skin};
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 8; ++j) {
                Vec2 p = c + Vec2{half.x * (i / 2.0 - 1), half.y * (j / 4.0 - 1)};
                for (const Outline& o : solids)
                    if (inside(o, p)) return true;
            }
        return false;
    }
};

}  // namespace

// Random levels and random play: she never ends a tick inside a solid, never leaves the level and
// never reaches a position that is not a number.
TEST(RandomLevels, SheNeverEndsInsideASolid) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomLevel level(seed);
        engine::Rng rng(seed * 7919);
        Hero* h = level.hero;
        for (int tick = 0; tick < 1500; ++tick) {
            if (tick % 20 == 0)
                h->walk =
                    std::vector<double>{-380, -250, -100, 0, 100, 250, 380}[rng.randi_range(0, 6)];
            if (h->is_on_floor() && rng.randf() < 0.02) h->velocity.y = -680;
            level.s.step();
            ASSERT_TRUE(h->position().is_finite()) << "tick " << tick;
            ASSERT_FALSE(level.in_a_solid(0.01))
                << "tick " << tick << " at " << h->position().x << ", " << h->position().y;
            ASSERT_LT(h->feet(), 600.0) << "tick " << tick;
        }
    }
}
