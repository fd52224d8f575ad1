// The touch buttons over the test level, drawn for real and written to the test output folder
// to be looked at.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/input/events.h"
#include "engine/input/sdl_input.h"
#include "engine/physics/physics_world.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"
#include "scripts/touch_tasten.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/testlevel.h"

namespace {

using engine::Color;
using engine::Vec2;

// Lays a colour over an opaque one: the channels are weighted alpha to 1 - alpha, and the result
// is opaque again. Blue 0.89 at alpha 0.36 over 0.5 gives 0.32 + 0.32 = 0.64.
Color ueber(Color oben, float alpha, Color unten) {
    return {oben.r * alpha + unten.r * (1 - alpha), oben.g * alpha + unten.g * (1 - alpha),
            oben.b * alpha + unten.b * (1 - alpha), 1};
}

class TouchBild : public engine::test::RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A skip in the base SetUp returns only from there; without this line the code below would
        // still run and use app_.
        if (IsSkipped()) return;
        engine::install_input(*app_);
        engine::PhysicsWorld::of(tree());
        tree().set_user_args({"--touch"});
        tree().add_autoload(std::make_unique<Einstellungen>())->start_gezeigt = true;
        tree().add_autoload(std::make_unique<Ablauf>());
        tasten_ = tree().add_autoload(std::make_unique<TouchTasten>());
        // The scene comes last, because the level's intro reads Einstellungen::get() and needs
        // that autoload in place.
        tree().set_scene_now(std::make_unique<TestLevel>(), "tests/testlevel");
    }
    void tippe(int finger, Vec2 punkt, bool unten = true) {
        engine::InputEventScreenTouch e(finger, punkt, unten);
        tree().dispatch_event(e);
    }

    TouchTasten* tasten_ = nullptr;
};

}  // namespace

TEST_F(TouchBild, DiscsLetTheGameShowThrough) {
    const Vec2 links = TouchTasten::kreise()[0].mitte;
    // Inside the disc, below the arrow; the ground there stays put while she walks left.
    const Vec2 probe = links + Vec2{0, 42};
    for (int i = 0; i < 5; ++i) app_->run_frame();
    tasten_->aktiv = false;
    const Color grund = frame().pixel(probe.x, probe.y);
    tasten_->aktiv = true;
    const Color frei = frame().pixel(probe.x, probe.y);
    // Neither finger is lifted again, so the left disc is drawn as held and 0.62 is expected
    // instead of 0.36.
    tippe(0, links);
    tippe(1, TouchTasten::kreise()[3].mitte);
    engine::Image bild = frame();
    const Color gehalten = bild.pixel(probe.x, probe.y);

    const Color sahne{1, 0.97f, 0.89f, 1};
    EXPECT_TRUE(engine::test::near_color(frei, ueber(sahne, 0.36f, grund), 0.04f));
    EXPECT_TRUE(engine::test::near_color(gehalten, ueber(sahne, 0.62f, grund), 0.04f));
    // The arrow in dark brown over the disc.
    const Color pfeil = bild.pixel(links.x - 5, links.y);
    // The ground was read at the probe and not under the arrow, but it counts for only 0.05 * 0.38
    // = 0.019 here, well inside the tolerance of 0.05.
    EXPECT_TRUE(engine::test::near_color(
        pfeil, ueber({0.35f, 0.2f, 0.12f, 1}, 0.95f, ueber(sahne, 0.62f, grund)), 0.05f));

    // Failed colour checks above do not end the test, so the picture is written in that case too.
    auto dir = std::filesystem::path(WIMSEL_TEST_OUTPUT);
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(bild.save_png((dir / "touch_tasten.png").string(), false));
}
