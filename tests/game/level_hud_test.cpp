/*
 * Checks what a built level shows on top of its world: the counters for pages and seeds, the hint
 * for the menu key, the hearts and the end card. A test first sets progress or settings, then
 * builds a level with the fixture and reads the level's own fields. Pickups come from calling the
 * check methods with a position, while the end card is driven by frames and pressed actions. The
 * order matters for the hearts, which are decided during the build and keep that state until the
 * next one.
 */
#include <gtest/gtest.h>

#include "engine/input/events.h"
#include "engine/render/text_item.h"
#include "scripts/herzen.h"
#include "scripts/menue.h"
#include "tests/game/level_fixture.h"

using engine::Vec2;
using level_test::BauLevel;

namespace {

constexpr std::array<SeitenZeile, 2> SEITEN = {{{1000, 400, "eins"}, {2000, 400, "zwei"}}};

class LevelHud : public level_test::LevelTest {
  protected:
    // Seeds lie 100 apart from x 1500, so two of them stand at 1500 and 1600, well away from the
    // pages at 1000 and 2000. The display is created last, when the pages and seeds are already in
    // the level.
    BauLevel* mit_seiten(int samen) {
        return baue([samen](BauLevel& l) {
            for (const SeitenZeile& s : SEITEN) l._add_page(s);
            for (int i = 0; i < samen; ++i) l._add_samen(i, {1500.0 + 100 * i, 450});
            l._bedienung_anlegen();
        });
    }
};

}  // namespace

TEST_F(LevelHud, CountersAndTheSeedRow) {
    struct Case {
        int samen_im_level;
        int schon_gefunden;  // seeds of other levels
        bool reihe;
        const char* zahl;
    };
    // The row shows up when this level has seeds or when some were found elsewhere; the last case
    // has no seed here and still expects the row with "3".
    const Case cases[] = {{0, 0, false, "0"}, {2, 0, true, "0"}, {0, 3, true, "3"}};
    for (const Case& c : cases) {
        tree();
        // Seeds saved by the case before would otherwise count in this one.
        ablauf->samen_gefunden.clear();
        for (int i = 0; i < c.schon_gefunden; ++i) ablauf->samen_dazu("scenes/level03", i);
        BauLevel* l = mit_seiten(c.samen_im_level);
        EXPECT_EQ(l->_seiten_zahl->text(), "0/2");
        EXPECT_EQ(l->_samen_reihe->is_visible(), c.reihe) << c.samen_im_level;
        EXPECT_EQ(l->_samen_text->text(), c.zahl);
    }
    BauLevel* l = mit_seiten(2);
    // No frame has run, so the bobbing is at time 0 and the page's offset is just sin(x) * 5,
    // about 4.65 for x 2000.
    l->_seiten_pruefen({2000, 400 + std::sin(2000.0) * 5});
    EXPECT_EQ(l->_seiten_zahl->text(), "1/2");
    l->_samen_pruefen({1600, 450 + std::sin(1600.0) * 4});
    // The last case left three seeds of another level in the progress, and the one picked here
    // makes four.
    EXPECT_EQ(l->_samen_text->text(), "4");
}

TEST_F(LevelHud, KeyHintFollowsAReboundMenuKey) {
    BauLevel* l = mit_seiten(0);
    const std::string vorher = l->_tasten_hinweis->text();
    EXPECT_EQ(vorher, "Menü: " + einstellungen->tasten_text("menue") + " oder " +
                          einstellungen->knopf_text("menue"));
    // No rebuild follows: the hint that is already on screen has to take up the new key.
    einstellungen->belege("menue", engine::InputEventKey(engine::Key::M, true));
    EXPECT_EQ(einstellungen->tasten_text("menue"), "M");
    EXPECT_EQ(l->_tasten_hinweis->text(), "Menü: M oder " + einstellungen->knopf_text("menue"));
}

TEST_F(LevelHud, HeartsOnlyOnTheDifficultyTheLevelWasBuiltWith) {
    starte({"--stufe=schwer"});
    BauLevel* l = mit_seiten(0);
    ASSERT_NE(l->_herzen, nullptr);
    EXPECT_EQ(l->_herzen->anzahl(), 3);
    EXPECT_TRUE(l->_schwer());

    // Changed in the menu: this level keeps what it was built with; the next build follows.
    einstellungen->setze("stufe", "leicht");
    EXPECT_TRUE(l->_schwer());
    EXPECT_NE(l->_herzen, nullptr);
    l = mit_seiten(0);
    // A build on the easy setting creates no hearts, and switching back to "schwer" afterwards
    // does not add them.
    EXPECT_EQ(l->_herzen, nullptr);
    einstellungen->setze("stufe", "schwer");
    EXPECT_FALSE(l->_schwer());
    EXPECT_EQ(l->_herzen, nullptr);
}

TEST_F(LevelHud, EndCardTakesAConfirmationOnlyAfterItsGate) {
    struct Case {
        const char* aktion;
        double nach;  // seconds after the card appears
        bool menue;   // the pause menu is open at the press
        bool weiter;
    };
    // The frames are counted at 60 per second: 0.5 s is 30 frames and still too early, 0.9 s is 54
    // frames and late enough.
    const Case cases[] = {{"weiter", 0.5, false, false},
                          {"weiter", 0.9, false, true},
                          {"springen", 0.9, false, true},
                          {"weiter", 0.9, true, false}};
    for (const Case& c : cases) {
        starte();
        // An empty node stands in the registry for the next scene, so the change can be seen by
        // its path alone.
        tree().registry().add("scenes/geschichte", [] { return std::make_unique<engine::Node>(); });
        // As level 02 the next station is the story after it.
        BauLevel* l = baue(
            [](BauLevel& b) {
                b._add_ground(-200, 3000);
                b._figuren_anlegen({500, 600});
                b._bedienung_anlegen();
            },
            "scenes/level02");
        l->_show_end_card("Geschafft!", true);
        EXPECT_TRUE(l->_wimsel->frozen);
        bild(static_cast<int>(c.nach * 60));
        if (c.menue) l->_menue->oeffnen();
        input().action_press(c.aktion);
        bild(2);
        input().action_release(c.aktion);
        EXPECT_EQ(tree().current_scene_path() == "scenes/geschichte", c.weiter)
            << c.aktion << " " << c.nach;
        // Where the scene has changed, l is not read again, since that level is no longer the
        // current scene.
        if (!c.weiter) {
            // A later press still goes on (once the menu is closed), and she stayed frozen.
            EXPECT_TRUE(l->_wimsel->frozen);
            if (c.menue) l->_menue->schliessen();
            // For the press after 0.5 s this brings the card to 30 + 2 + 30 = 62 frames, past the
            // 54 that were enough above.
            bild(30);
            input().action_press("weiter");
            bild(2);
            EXPECT_EQ(tree().current_scene_path(), "scenes/geschichte");
        }
    }
}

TEST_F(LevelHud, EndCardWithoutWeiterOnlyShows) {
    BauLevel* l = mit_wimsel({500, 600});
    l->_show_end_card("Geschafft!\n\nZeile zwei");
    EXPECT_FALSE(l->_wimsel->frozen);
    // Two seconds are well past the time at which a waiting card takes a press, yet this one must
    // not become ready.
    bild(120);
    EXPECT_FALSE(l->_endkarte_bereit);
    EXPECT_NE(l->find_child("Endkarte"), nullptr);
}
