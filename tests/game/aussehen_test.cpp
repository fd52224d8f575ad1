// The shared look drawn for real: a dialog line with a portrait, a toast, the hearts and a
// menu card with themed buttons, written to test-output/aussehen.png to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/render/canvas_layer.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/switch.h"
#include "ressourcen.h"
#include "scripts/dialog.h"
#include "scripts/herzen.h"
#include "scripts/ui.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using engine::Color;
using engine::test::near_color;

// Supplies the parts of the pictures. `add` and `add_child` take over the nodes and give back
// plain pointers, which the tests use only while the scene lives.
class Aussehen : public engine::test::RenderTest {
  protected:
    void hintergrund() {
        for (const char* bild : {"assets/wald/bg_sky.png", "assets/wald/bg_far.png"}) {
            auto s = std::make_unique<engine::Sprite>(engine::Texture::load(bild));
            // Placed by its top left corner, the picture fills the screen exactly once each side
            // is scaled on its own: 1280 / width and 720 / height. The aspect ratio is not kept.
            s->set_centered(false);
            engine::Vec2 g = s->texture()->size();
            s->set_scale({1280 / g.x, 720 / g.y});
            add(std::move(s));
        }
    }
    std::filesystem::path ausgabe(const char* name) {
        // The folder lies two levels above the test resources and is created here, so that saving
        // also works on a first run.
        auto ordner = std::filesystem::path(WIMSEL_TEST_RESOURCES).parent_path().parent_path() /
                      "test-output";
        std::filesystem::create_directories(ordner);
        return ordner / name;
    }
    // Returns the slider because the containers decide where it ends up; the test reads its
    // rectangle after the layout to find the pixels to check.
    engine::HSlider* karte() {
        auto* ebene = add(std::make_unique<engine::CanvasLayer>(20));
        auto* panel = ebene->add_child(std::make_unique<engine::PanelContainer>());
        panel->set_theme(Ui::thema());
        panel->set_panel_style(Ui::rahmen(34));
        panel->set_position({420, 260});
        auto* spalte = panel->add_child(std::make_unique<engine::VBox>());
        spalte->set_separation(14);
        auto* titel = spalte->add_child(std::make_unique<engine::Label>("Pause"));
        titel->set_font_color(Ui::AKZENT);
        titel->set_horizontal_alignment(engine::HAlign::Center);
        auto* weiter = spalte->add_child(std::make_unique<engine::Button>("Weiterspielen"));
        spalte->add_child(std::make_unique<engine::Button>("Einstellungen"));
        auto* vorlesen = spalte->add_child(std::make_unique<engine::Switch>("Vorlesen"));
        // This setter and the slider's below change only what is shown, without sending a change
        // signal.
        vorlesen->set_pressed_no_signal(true);
        auto* lautstaerke = spalte->add_child(std::make_unique<engine::HSlider>());
        lautstaerke->set_value_no_signal(0.7);
        lautstaerke->set_custom_minimum_size({300, 0});
        // Gives the first button the focus, so the picture also shows how a focused button looks.
        weiter->grab_focus();
        return lautstaerke;
    }
};

}  // namespace

TEST_F(Aussehen, DialogToastHeartsAndMenuCard) {
    hintergrund();
    auto* dialog = add(std::make_unique<Dialog>());
    dialog->say({{"Pips",
                  "Wimsel, schau mal! Da hinten glitzert etwas zwischen den Bäumen. "
                  "Wollen wir nachsehen, was das ist?"}});
    // A second box, moved down, shows a toast next to the conversation.
    auto* zweite = add(std::make_unique<Dialog>());
    // Both boxes would otherwise cover the same place at the top of the screen.
    zweite->set_offset({0, 150});
    zweite->toast("Reisetagebuch", "Du hast eine Tagebuchseite gefunden!");

    auto* hud = add(std::make_unique<engine::CanvasLayer>(5));
    auto* herzen = hud->add_child(std::make_unique<Herzen>());
    herzen->set_position({160, 20});
    herzen->set_anzahl(2);
    engine::HSlider* regler = karte();

    for (int i = 0; i < 40; ++i) frame();  // pops and the hint's pulse settle
    engine::Image bild = frame();
    ASSERT_TRUE(bild.save_png(ausgabe("aussehen.png").string()));

    // The panel keeps the left 312 px for the HUD and shows paper over the forest.
    EXPECT_FALSE(near_color(bild.pixel(300, 40), Ui::PAPIER, 0.06f));
    EXPECT_TRUE(near_color(bild.pixel(700, 16), Ui::PAPIER, 0.08f));
    // The slider's filled part left of the knob, its track right of it.
    engine::Rect2 r = regler->view_rect();
    // With the value 0.7 on a slider at least 300 px wide, the knob stands around 210. A point 30
    // px from the left is in the filled part, one 20 px from the right is beyond the knob.
    EXPECT_TRUE(
        near_color(bild.pixel(int(r.left() + 30), int(r.center().y)), Color::rgb(0xe59a4b)));
    EXPECT_TRUE(
        near_color(bild.pixel(int(r.right() - 20), int(r.center().y)), Color::rgb(0xe8cfa6)));
    // The first heart is full, the third empty.
    EXPECT_TRUE(near_color(bild.pixel(160 + 20, 20 + 24), Herzen::ROT, 0.12f));
    EXPECT_FALSE(near_color(bild.pixel(160 + 2 * 46 + 20, 20 + 24), Herzen::ROT, 0.12f));
}

TEST_F(Aussehen, DrawnHeartsAndFrameWithoutPictures) {
    // Has to exist before the panel and the hearts are made, so that they find no pictures and
    // draw themselves.
    test::EigeneRessourcen leer;
    auto* ebene = add(std::make_unique<engine::CanvasLayer>(5));
    auto* panel = ebene->add_child(std::make_unique<engine::Panel>());
    panel->set_panel_style(Ui::rahmen(34));
    panel->set_rect({60, 60, 360, 200});
    // Added after the panel on the same layer, so the hearts are drawn over its paper.
    auto* herzen = ebene->add_child(std::make_unique<Herzen>());
    herzen->set_position({160, 140});
    herzen->set_anzahl(2);
    for (int i = 0; i < 30; ++i) frame();
    engine::Image bild = frame();
    ASSERT_TRUE(bild.save_png(ausgabe("aussehen_gezeichnet.png").string()));

    // 20 px in from the left and bottom edges of the panel, well inside the border.
    EXPECT_TRUE(near_color(bild.pixel(80, 240), Ui::PAPIER));
    // The panel's top edge is at 60, so y = 62 falls within the border.
    EXPECT_TRUE(near_color(bild.pixel(240, 62), Ui::HOLZ, 0.05f)) << "the 6 px wooden border";
    EXPECT_TRUE(near_color(bild.pixel(160 + 22, 140 + 28), Herzen::ROT, 0.05f));
    // The empty heart is red at 0.18 over paper.
    Color leer_rot = Ui::PAPIER.lerp(Herzen::ROT, 0.18f);
    EXPECT_TRUE(near_color(bild.pixel(160 + 2 * 46 + 22, 140 + 28), leer_rot, 0.05f));
}
