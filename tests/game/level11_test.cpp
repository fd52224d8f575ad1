// Level 11: its rules as tables, the tasks played headless, and the oasis drawn at its main
// places.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite.h"
#include "scripts/level11.h"
#include "tests/game/level_bild.h"
#include "tests/game/level_fixture.h"

using engine::Vec2;

namespace {

TEST(Level11Regeln, TheGlowingStonesPushOnlyOnTheGroundUntilCooled) {
    struct Case {
        bool gekuehlt, frozen, am_boden;
        Vec2 fuesse;
        bool schiebt;
    };
    // Both ends are open: feet at x 3471 and 4249 are pushed, at 3470 and 4250 they are not. The
    // last case has her on a floor at y 590, ten above the stones, so am_boden alone is not
    // enough. The cooled and the frozen case both stand at 3800, well inside the range, so that
    // only the flag can make the difference.
    const Case cases[] = {
        {false, false, true, {3471, 600}, true},   {false, false, true, {4249, 600}, true},
        {false, false, true, {3470, 600}, false},  {false, false, true, {4250, 600}, false},
        {true, false, true, {3800, 600}, false},   {false, true, true, {3800, 600}, false},
        {false, false, false, {3800, 600}, false}, {false, false, true, {3800, 590}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Level11::_auf_heissen_steinen(c.gekuehlt, c.frozen, c.am_boden, c.fuesse),
                  c.schiebt)
            << c.fuesse.x << " " << c.gekuehlt << c.frozen << c.am_boden;
}

TEST(Level11Regeln, TheSwallowsFlightEndsOnItsLandingPoint) {
    // Y grows downwards, so flying higher means a smaller y. The middle of the straight line lies
    // at (185 + 600) / 2 = 392.5, and the path has to be under that number at 0.5.
    const Vec2 start{5790, 185}, ziel{4980, 600};
    EXPECT_NEAR((Level11::_flugbahn(start, ziel, 0) - start).length(), 0, 1e-9);
    EXPECT_NEAR((Level11::_flugbahn(start, ziel, 1) - ziel).length(), 0, 1e-9);
    // Halfway it flies above the straight line between the two.
    EXPECT_LT(Level11::_flugbahn(start, ziel, 0.5).y, (start.y + ziel.y) / 2);
}

TEST(Level11Regeln, TheDiaryFindsThePageTable) {
    auto seiten = LevelTabellen::seiten("Level11", "SEITEN");
    // Fatal, because the next check dereferences the result.
    ASSERT_TRUE(seiten);
    EXPECT_EQ(seiten->size(), 5u);
    ASSERT_NE(LevelTabellen::zur_szene("scenes/level11"), nullptr);
}

// The level played headless, from the end of its opening on.
class Level11Spiel : public level_test::LevelTest {
  protected:
    Level11* spielbereit() {
        auto* l = static_cast<Level11*>(
            tree().set_scene_now(std::make_unique<Level11>(), "scenes/level11"));
        bestaetigen(*l);
        return l;
    }
    // Confirms dialogs until she is free again. The two frames at the start let the place she was
    // just put on set _busy; without them the loop could end before the talk begins. Running out
    // of the 1500 frames does not fail here, so the caller's own checks have to notice a talk that
    // never ends.
    void bestaetigen(Level& l) {
        bild(2);
        for (int i = 0; i < 1500 && (l._busy || l._wimsel->frozen); ++i) {
            bild();
            if (!im_dialog(l).empty()) weiter();
        }
    }
    // The velocity is cleared too, or a fall or run from the last place would carry her on from
    // the new one.
    Wimsel& hin(Level& l, Vec2 wo) {
        l._wimsel->set_position(wo);
        l._wimsel->velocity = {};
        return *l._wimsel;
    }
};

TEST_F(Level11Spiel, TheGoalRemindsOncePerNumberOfTasksAndTheLevelGoesOn) {
    Level11* l = spielbereit();
    hin(*l, {5400, 600});
    bild(3);
    EXPECT_TRUE(l->_flags.contains("noch_nicht_0"));
    EXPECT_FALSE(l->finished);
    EXPECT_FALSE(l->_busy);
    // Sets the count directly instead of playing the tasks. The number is part of the flag's name,
    // so a new count brings a new reminder although she has not left the goal. Five is still too
    // few: "ziel" stays unset.
    l->_erledigt = 5;
    bild(3);
    EXPECT_TRUE(l->_flags.contains("noch_nicht_5"));
    EXPECT_FALSE(l->_flags.contains("ziel"));
}

TEST_F(Level11Spiel, StonesPushBackUntilTheMistAndTheJugWatersThreePalms) {
    Level11* l = spielbereit();
    Wimsel& w = hin(*l, {3600, 600});
    bild();
    // One frame is enough to throw her from 3600 to about 3440, which is outside the pushing range
    // that begins after 3470, so she is not pushed again at once.
    EXPECT_NEAR(w.position().x, 3440, 3);
    EXPECT_TRUE(l->_flags.contains("heiss"));

    // Fenni, Murmi, the jug at the spring, the Nebelkobold: each on the ground nearby.
    for (double x : {Level11::FENNI_X, Level11::MURMI_X}) {
        // The order matters: after Fenni and Murmi the spring is open and one task counts as done,
        // and only then is the jug filled.
        hin(*l, {x, 600});
        bestaetigen(*l);
    }
    EXPECT_TRUE(l->_quelle_offen);
    EXPECT_EQ(l->_erledigt, 1);
    hin(*l, {Level11::QUELLE_X, 600});
    bild(2);
    EXPECT_EQ(l->_krug, 3);
    hin(*l, {Level11::KOBOLD_X, 600});
    bestaetigen(*l);
    EXPECT_TRUE(l->_gekuehlt);
    hin(*l, {3800, 600});
    bild(10);
    // Uncooled stones would have put her back near 3440 in the first of these frames; the margin
    // of 10 only allows for a little drift.
    EXPECT_GT(w.position().x, 3790);

    // The jug starts this loop at 3 and has to end at 0, one filling for each palm.
    for (double x : Level11::PALMEN) {
        hin(*l, {x, 600});
        bestaetigen(*l);
    }
    EXPECT_EQ(l->_krug, 0);
    EXPECT_FALSE(l->_palmen_durstig());
    EXPECT_EQ(l->_erledigt, 5);
    // No palm is thirsty any more: the spring fills no jug.
    hin(*l, {Level11::QUELLE_X, 600});
    bild(2);
    EXPECT_EQ(l->_krug, 0);
}

// The level drawn as the player sees it, at its main places.
class Level11Bild : public level_test::LevelBild<Level11> {
  protected:
    Level11Bild() : LevelBild("scenes/level11", "level11") {}
};

TEST_F(Level11Bild, DryOasisSpringStonesAndTheGreenGoal) {
    // From friend to friend: the walks between them are left out.
    bild_bei(
        "trocken", [&] { return level_->_time > 0.7; }, 0);
    hin({Level11::FENNI_X, 600});
    bild_bei(
        "fenni", [&] { return level_->_quelle_markiert; }, 10);
    hin({Level11::MURMI_X, 600});
    bild_bei(
        "quelle", [&] { return level_->_quelle_offen; }, 40);
    hin({Level11::QUELLE_X, 600});
    bild_bei(
        "krug", [&] { return level_->_krug == 3; }, 5);
    hin({Level11::DORA_X, 600});
    bild_bei(
        "dora", [&] { return level_->_flags.contains("dora_fertig"); }, 70);
    hin({Level11::KOBOLD_X, 600});
    bild_bei("nebel", [&] { return level_->_gekuehlt; });
    for (size_t i = 0; i < Level11::PALMEN.size(); ++i) {
        // Starts 30 before the palm, so the watering begins from a short walk and not from a jump
        // onto the spot. The jug was filled further up, before the first palm.
        hin({Level11::PALMEN[i] - 30, 600});
        bild_bei(
            "palme_" + std::to_string(i), [&] { return level_->_palmen[i].gruen; }, 20);
    }
    hin({Level11::ZIEL_X - 20, 600});
    bild_bei("schwalben", [&] { return level_->finished; });
    bild_bei(
        "ende", [&] { return level_->_endkarte_bereit; }, 10);
}

}  // namespace
