#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/input/sdl_input.h"
#include "engine/physics/physics_world.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"
#include "scripts/wimsel.h"
#include "tests/engine/render/render_fixture.h"

namespace level_test {

/// A level of class L drawn as the player sees it, played by the test bot; pictures of its
/// moments go to the test output folder as `<name>_<moment>.png`, to be looked at.
template <class L>
class LevelBild : public engine::test::RenderTest {
  protected:
    LevelBild(std::string szene, std::string name)
        : szene_(std::move(szene)), name_(std::move(name)) {}

    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) return;
        engine::install_input(*app_);
        engine::PhysicsWorld::of(tree());
        tree().set_user_args({"--autotest"});
        tree().add_autoload(std::make_unique<Einstellungen>());
        tree().add_autoload(std::make_unique<Ablauf>());
        level_ = static_cast<L*>(tree().set_scene_now(std::make_unique<L>(), szene_));
    }
    /// Runs frames until `bis` holds (at most `grenze` frames), then `danach` more, and saves
    /// the view.
    void bild_bei(const std::string& moment, const std::function<bool()>& bis, int danach = 0,
                  int grenze = 1200) {
        for (int i = 0; i < grenze && !bis(); ++i) app_->run_frame();
        ASSERT_TRUE(bis()) << moment;
        for (int i = 0; i < danach; ++i) app_->run_frame();
        auto dir = std::filesystem::path(WIMSEL_TEST_OUTPUT);
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(frame().save_png((dir / (name_ + "_" + moment + ".png")).string(), false));
    }
    double x() const { return level_->_wimsel->position().x; }
    /// Puts her somewhere along the course, so the pictures need few drawn frames.
    void hin(engine::Vec2 fuesse) {
        level_->_wimsel->set_position(fuesse);
        level_->_wimsel->velocity = {};
    }

    L* level_ = nullptr;

  private:
    std::string szene_;
    std::string name_;
};

}  // namespace level_test
