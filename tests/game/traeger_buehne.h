#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/physics/physics_world.h"
#include "scripts/ui.h"
#include "scripts/wimsel.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/wimsel_welt.h"

// A drawn stage for the carriers' pictures: sky, sea and sand in view coordinates, the real
// heroine, and screenshots written to the test output folder to be looked at.
namespace traeger_test {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

class Buehne : public engine::test::RenderTest {
  protected:
    static constexpr Color HIMMEL = Color::rgb(0x9fd3f5);
    static constexpr Color WASSER = Color::rgb(0x5aa8d8, 0.85f);
    static constexpr Color SAND = Color::rgb(0xe8c890);

    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) return;
        engine::install_input(*app_);
        for (const char* name : {"links", "rechts", "springen", "hoch", "runter"})
            engine::Input::of(*root_).map().add_action(name, 0.4);
        engine::PhysicsWorld::of(tree());
        level_ = add(std::make_unique<wimsel_test::Ebene>());
        add(engine::test::drawing([](engine::Canvas& c) {
                c.draw_rect({0, 0, 1280, 720}, HIMMEL);
            }),
            level_)
            ->set_z_index(-20);
    }
    /// A coloured rectangle drawn at z, an ink line along its top unless it is see-through;
    /// solid when `boden`.
    void flaeche(Rect2 r, Color farbe, int z, bool boden = false) {
        add(engine::test::drawing([r, farbe](engine::Canvas& c) {
                c.draw_rect(r, farbe);
                if (farbe.a == 1.0f)
                    c.draw_line(r.position, {r.right(), r.top()}, Ui::TINTE, 3, true);
            }),
            level_)
            ->set_z_index(z);
        if (!boden) return;
        auto body = std::make_unique<engine::StaticBody>();
        body->add_rect(r);
        level_->add_child(std::move(body));
    }
    Wimsel* wimsel(Vec2 fuesse) {
        auto w = std::make_unique<Wimsel>();
        w->set_position(fuesse);
        w->set_z_index(4);
        return level_->add_child(std::move(w));
    }
    /// Draws `frames` frames and saves the view as traeger_<name>.png.
    void bild(const std::string& name, int frames) {
        for (int i = 0; i < frames; ++i) app_->run_frame();
        auto dir = std::filesystem::path(WIMSEL_TEST_OUTPUT);
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(frame().save_png((dir / ("traeger_" + name + ".png")).string(), false));
    }

    wimsel_test::Ebene* level_ = nullptr;
};

}  // namespace traeger_test
