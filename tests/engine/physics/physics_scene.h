#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/physics/character_body.h"
#include "engine/physics/physics_body.h"

namespace test {

using engine::Vec2;

constexpr double kTick = 1.0 / 60;
constexpr double kGroundY = 600.0;
/// The gap a resting character keeps (CharacterBody's default safe margin).
constexpr double kMargin = 0.08;

/// A character that moves like the game's heroine does: her own horizontal speed, gravity only
/// while not on a floor, a fall cap, the slide.
struct Hero : engine::CharacterBody {
    Vec2 velocity;
    double walk = 0.0;
    bool gravity = true;
    std::function<void(Hero&)> before_move;

    Hero() : engine::CharacterBody("Hero") {
        set_box({40, 88}, {0, -44});
        set_floor_snap_length(8);
    }
    void physics_process(double dt) override {
        velocity.x = walk;
        if (gravity && !is_on_floor()) velocity.y = std::min(velocity.y + 1500 * dt, 620.0);
        if (before_move) before_move(*this);
        velocity = move_and_slide(velocity, dt);
    }
    double feet() const { return position().y; }
};

/// A level node whose physics hook runs before its children's, as a game level's does.
struct Level : engine::Node2D {
    std::function<void()> physics_hook;
    std::function<void()> frame_hook;
    Level() : engine::Node2D("Level") {}
    void physics_process(double) override {
        if (physics_hook) physics_hook();
    }
    void process(double) override {
        if (frame_hook) frame_hook();
    }
};

/// A platform that moves itself in its physics step.
struct SelfMoving : engine::MovingBody {
    std::function<Vec2(double)> path;  // position at a time
    double clock = 0.0;
    void physics_process(double dt) override {
        clock += dt;
        set_position(path(clock));
    }
};

/// A real scene tree with a level in it; every step is one frame of one physics tick.
struct PhysicsScene {
    engine::SceneTree tree;
    Level* level;

    PhysicsScene() {
        level = static_cast<Level*>(tree.set_scene_now(std::make_unique<Level>(), "test"));
    }
    engine::StaticBody* box(double x1, double y1, double x2, double y2, bool one_way = false) {
        auto body = std::make_unique<engine::StaticBody>();
        body->add_rect({x1, y1, x2 - x1, y2 - y1}, {.one_way = one_way});
        return level->add_child(std::move(body));
    }
    engine::StaticBody* ground(double x1 = -2000, double x2 = 4000) {
        return box(x1, kGroundY, x2, kGroundY + 400);
    }
    engine::StaticBody* polygon(std::vector<Vec2> points, bool one_way = false) {
        auto body = std::make_unique<engine::StaticBody>();
        body->add_polygon(points, {.one_way = one_way});
        return level->add_child(std::move(body));
    }
    Hero* hero(Vec2 feet) {
        auto h = std::make_unique<Hero>();
        h->set_position(feet);
        return level->add_child(std::move(h));
    }
    void step(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) tree.frame(kTick);
    }
    /// Steps until `done` holds, at most `limit` ticks; returns the ticks taken or -1.
    int step_until(const std::function<bool()>& done, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            step();
            if (done()) return i;
        }
        return -1;
    }
};

inline double deg(double degrees) {
    return degrees * M_PI / 180.0;
}

}  // namespace test
