// The test level drawn at its main moments, written to the test output folder to be looked at.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/input/sdl_input.h"
#include "engine/physics/physics_world.h"
#include "scripts/ablauf.h"
#include "scripts/dialog.h"
#include "scripts/einstellungen.h"
#include "scripts/wimsel.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/testlevel.h"

namespace {

using engine::Vec2;

class TestLevelBild : public engine::test::RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) return;
        engine::install_input(*app_);
        engine::PhysicsWorld::of(tree());
        tree().set_user_args({"--autotest"});
        tree().add_autoload(std::make_unique<Einstellungen>());
        tree().add_autoload(std::make_unique<Ablauf>());
        level_ = static_cast<TestLevel*>(
            tree().set_scene_now(std::make_unique<TestLevel>(), "tests/testlevel"));
    }
    // Runs frames until `bis` holds (at most 20 game seconds), then a few more, and saves the view.
    void bild_bei(const std::string& name, const std::function<bool()>& bis, int danach = 0) {
        for (int i = 0; i < 1200 && !bis(); ++i) app_->run_frame();
        ASSERT_TRUE(bis()) << name;
        for (int i = 0; i < danach; ++i) app_->run_frame();
        auto dir = std::filesystem::path(WIMSEL_TEST_OUTPUT);
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(frame().save_png((dir / ("testlevel_" + name + ".png")).string(), false));
    }
    double x() const { return level_->_wimsel->position().x; }
    // Puts her somewhere along the course, so the pictures need few drawn frames.
    void hin(Vec2 fuesse) {
        level_->_wimsel->set_position(fuesse);
        level_->_wimsel->velocity = {};
    }

    TestLevel* level_ = nullptr;
};

}  // namespace

TEST_F(TestLevelBild, StartPageUpdraftTalkAndEndCard) {
    bild_bei(
        "start", [] { return true; }, 5);
    hin({1160, 478});
    bild_bei(
        "seite", [&] { return level_->pages_found == 1; }, 5);
    hin({TestLevel::BACH_LINKS + 40, 560});
    bild_bei(
        "aufwind", [] { return true; }, 40);
    hin({2300, 600});
    bild_bei(
        "gespraech", [&] { return level_->_dialog->is_open(); }, 20);
    hin({TestLevel::GOAL + 10, 600});
    bild_bei(
        "ende", [&] { return level_->_endkarte_bereit; }, 10);
    EXPECT_TRUE(level_->finished);
}
