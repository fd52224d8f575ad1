// The test level drawn at its main moments, written to the test output folder to be looked at.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/input/sdl_input.h"
#include "engine/physics/physics_world.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"
#include "scripts/wimsel.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/testlevel.h"

namespace {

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
    // Runs frames until `bis` holds (at most a game minute), then a few more, and saves the view.
    void bild_bei(const std::string& name, const std::function<bool()>& bis, int danach = 0) {
        for (int i = 0; i < 3600 && !bis(); ++i) app_->run_frame();
        ASSERT_TRUE(bis()) << name;
        for (int i = 0; i < danach; ++i) app_->run_frame();
        auto dir = std::filesystem::path(WIMSEL_TEST_OUTPUT);
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(frame().save_png((dir / ("testlevel_" + name + ".png")).string(), false));
    }
    double x() const { return level_->_wimsel->position().x; }

    TestLevel* level_ = nullptr;
};

}  // namespace

TEST_F(TestLevelBild, StartPageUpdraftAndEndCard) {
    bild_bei(
        "start", [] { return true; }, 5);
    bild_bei("seite", [&] { return x() > 1100; });
    bild_bei("aufwind", [&] { return x() > TestLevel::BACH_LINKS + 60; });
    bild_bei(
        "ende", [&] { return level_->_endkarte_bereit; }, 10);
    EXPECT_EQ(level_->pages_found, 2);
    EXPECT_EQ(level_->samen_hier, 2);
}
