/*
 * Operates the settings page as a player would, by focus, keys and button texts, and checks what
 * reaches the settings, the file and the mixer. Sliders and switches differ in one point: both
 * save at once, but only the switches send the geaendert signal. The file is loaded anew for a
 * check, so a value that was changed in memory but not written would be noticed. The last test
 * compares the page as opened from the start menu and from the pause menu.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/io/config_file.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/switch.h"
#include "menue_welt.h"

using test::MenueWelt;

namespace {

// Gives nothing when the table or the bus is missing. Callers replace that with -1, which no
// volume can be, so a missing entry fails the check instead of passing for silence.
std::optional<double> gespeichert(const char* bus) {
    engine::ConfigFile datei(engine::Paths::user_file("einstellungen.cfg"));
    datei.load();
    const engine::ConfigValue* l = datei.get("ton", "lautstaerke");
    if (!l || !l->as_table()) return std::nullopt;
    auto it = l->as_table()->find(bus);
    return it == l->as_table()->end() ? std::nullopt : it->second.as_float();
}

}  // namespace

TEST(MenueEinstellungen, ASliderAppliesAndSavesEveryStepWithoutTellingAChange) {
    MenueWelt welt(1);
    int geaendert = 0;
    welt.einstellungen->geaendert.connect([&] { ++geaendert; });
    welt.oeffnen(false);
    ASSERT_TRUE(welt.tippen("Einstellungen"));
    // The slider for the whole volume is one step below the control that has the focus when the
    // page opens.
    welt.aktion("ui_down");
    auto* schieber = dynamic_cast<engine::HSlider*>(welt.fokus());
    ASSERT_TRUE(schieber);
    EXPECT_DOUBLE_EQ(schieber->value(), 0.8);

    // One key press moves the slider by 0.05, from 0.8 to 0.75.
    welt.aktion("ui_left");
    EXPECT_NEAR(welt.einstellungen->lautstaerke.at("Master"), 0.75, 1e-9);
    EXPECT_NEAR(gespeichert("Master").value_or(-1), 0.75, 1e-9);
    // From 0.75 fifteen steps reach 0; the other five must stay there and not go below.
    for (int i = 0; i < 20; ++i) welt.aktion("ui_left");
    EXPECT_DOUBLE_EQ(welt.einstellungen->lautstaerke.at("Master"), 0.0);
    EXPECT_DOUBLE_EQ(gespeichert("Master").value_or(-1), 0.0);
    engine::Mixer& mixer = engine::Mixer::of(welt.tree());
    // At 0 the bus is muted outright and not merely turned down.
    EXPECT_TRUE(mixer.is_bus_muted(mixer.bus_index("Master")));
    // After 21 steps the signal has still not been sent, so whoever listens to it does not hear of
    // volume changes.
    EXPECT_EQ(geaendert, 0);

    welt.aktion("ui_down");  // the next slider: the music
    schieber = dynamic_cast<engine::HSlider*>(welt.fokus());
    ASSERT_TRUE(schieber);
    EXPECT_DOUBLE_EQ(schieber->value(), 0.7);
}

TEST(MenueEinstellungen, SwitchesStartAsTheSettingsAndActAtOnce) {
    MenueWelt welt(1);
    // Set before opening, because the switches take their state from the settings when the page is
    // made.
    welt.einstellungen->nah = true;
    welt.oeffnen(false);
    ASSERT_TRUE(welt.tippen("Einstellungen"));
    auto* vorlesen = dynamic_cast<engine::Switch*>(welt.button("Vorlesen"));
    auto* nah = dynamic_cast<engine::Switch*>(welt.button("Näher heran (für kleine Bildschirme)"));
    auto* vollbild = dynamic_cast<engine::Switch*>(welt.button("Vollbild"));
    ASSERT_TRUE(vorlesen && nah && vollbild);
    EXPECT_FALSE(vorlesen->is_pressed());
    EXPECT_TRUE(nah->is_pressed());
    EXPECT_FALSE(vollbild->is_pressed());  // no window in this run

    // Counting begins after the page is open, so the 2 below stands for the two taps, one signal
    // for each.
    int geaendert = 0;
    welt.einstellungen->geaendert.connect([&] { ++geaendert; });
    ASSERT_TRUE(welt.tippen("Vorlesen"));
    ASSERT_TRUE(welt.tippen("Näher heran (für kleine Bildschirme)"));
    EXPECT_TRUE(welt.einstellungen->vorlesen);
    EXPECT_FALSE(welt.einstellungen->nah);
    EXPECT_EQ(geaendert, 2);
    engine::ConfigFile datei(engine::Paths::user_file("einstellungen.cfg"));
    datei.load();
    EXPECT_EQ(datei.get_bool("spiel", "vorlesen"), true);
    EXPECT_EQ(datei.get_bool("spiel", "nah"), false);
    // Acting on the signal must not rebuild the menu or lead away from this page.
    EXPECT_EQ(welt.menue().seite(), "einstellungen");
}

TEST(MenueEinstellungen, ThePauseMenuSaysWhenANewDifficultyApplies) {
    for (bool start : {true, false}) {
        MenueWelt welt(start ? 0 : 1);
        welt.oeffnen(start);
        ASSERT_TRUE(welt.tippen("Einstellungen"));
        std::vector<std::string> texte = test::label_texte(welt.menue());
        // The sentence is for a level already under way, which keeps its difficulty. From the
        // start menu it must be absent.
        bool gesagt = std::find(texte.begin(), texte.end(),
                                "Eine neue Stufe gilt ab dem nächsten Neubeginn.") != texte.end();
        EXPECT_EQ(gesagt, !start);
    }
}
