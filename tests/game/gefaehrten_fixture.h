#pragma once

// What the companions' tests share: a headless world with one frame per physics tick, pictures
// with transparent margins, and a small drawn scene for looking at a companion.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/ressourcen.h"

namespace gefaehrten {

using engine::Vec2;

constexpr double kFrame = engine::SceneTree::kPhysicsDelta;

/// A scene root standing in for the level, in a tree with input and physics.
struct Welt {
    engine::SceneTree tree;
    engine::Node2D* level;

    Welt() {
        engine::Input::install(tree);
        engine::PhysicsWorld::of(tree);
        level = static_cast<engine::Node2D*>(
            tree.set_scene_now(std::make_unique<engine::Node2D>("Level"), "scenes/test"));
    }
    template <class T>
    T* dazu(std::unique_ptr<T> node) {
        return level->add_child(std::move(node));
    }
    void bilder(int n) {
        for (int i = 0; i < n; ++i) tree.frame(kFrame);
    }
};

/// A picture w x h, transparent but for the opaque rows from `oben` to `unten` (exclusive).
inline void bild_mit_rand(const test::EigeneRessourcen& res, std::string_view pfad, int w, int h,
                          int oben, int unten) {
    engine::Image bild(w, h);
    bild.fill_rect(0, oben, w, unten - oben, {0.4f, 0.3f, 0.2f, 1.0f});
    ASSERT_TRUE(bild.save_png(res.datei(pfad).string()));
}

/// A sunny meadow to look at a companion in: sky, ground at y 600 and a camera on `mitte`.
class Buehne : public engine::test::RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) return;
        engine::install_input(*app_);
        engine::PhysicsWorld::of(tree());
        level_ = add(std::make_unique<engine::Node2D>("Level"));
        level_->add_child(engine::test::drawing([](engine::Canvas& c) {
            c.draw_rect({-4000, -3000, 8000, 3600}, engine::Color::rgb(0xbfe3f5));
            c.draw_rect({-4000, 600, 8000, 400}, engine::Color::rgb(0x9ccc6a));
            c.draw_rect({-4000, 600, 8000, 6}, engine::Color::rgb(0x5d9a3a));
        }));
    }
    void kamera(Vec2 mitte) {
        auto* cam = level_->add_child(std::make_unique<engine::Camera>());
        cam->set_position(mitte);
        cam->make_current();
    }
    void bilder(int n) {
        for (int i = 0; i < n; ++i) app_->run_frame();
    }
    /// Draws a frame and writes it to the test output folder as name.png.
    void speichern(const std::string& name) {
        auto dir = std::filesystem::path(WIMSEL_TEST_OUTPUT);
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(frame().save_png((dir / (name + ".png")).string(), false));
    }

    engine::Node2D* level_ = nullptr;
};

}  // namespace gefaehrten
