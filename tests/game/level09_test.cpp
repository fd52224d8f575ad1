// Level 09: its rules as tables, the desert builders, Dora's ride played headless, and the level
// drawn at its main places.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/sprite.h"
#include "scripts/dora.h"
#include "scripts/level09.h"
#include "tests/game/level_bild.h"
#include "tests/game/level_fixture.h"

using engine::Vec2;

namespace {

TEST(Level09Regeln, SlidingOnlyOnTheFlanksAboveTheFlat) {
    struct Case {
        bool am_boden;
        Vec2 fuesse;
        double tempo;
    };
    const Case cases[] = {
        {true, {1400, 450}, 380},   {true, {2600, 480}, 380},
        {true, {1370, 424}, 0},                              // the crest's end itself
        {true, {1579, 595.9}, 380}, {true, {1579, 596}, 0},  // the flat at the foot of the flank
        {false, {1400, 450}, 0},    {true, {1200, 450}, 0},  // the rising side
        {true, {2720, 590}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Level09::_rutsch_tempo(c.am_boden, c.fuesse), c.tempo)
            << c.fuesse.x << " " << c.fuesse.y;
}

TEST(Level09Regeln, HotSandBurnsOnlyOnTheSandItself) {
    struct Case {
        bool frozen;
        bool am_boden;
        Vec2 fuesse;
        bool heiss;
    };
    const Case cases[] = {
        {false, true, {3460, 600}, true},   {false, true, {4999, 600}, true},
        {false, true, {3450, 600}, false},  {false, true, {5000, 600}, false},
        {false, true, {4000, 440}, false},  // on Dora's back
        {true, true, {4000, 600}, false},   // frozen in a talk
        {false, false, {4000, 600}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Level09::_auf_heissem_sand(c.frozen, c.am_boden, c.fuesse), c.heiss)
            << c.fuesse.x << " " << c.fuesse.y << " " << c.frozen;
}

TEST(Level09Regeln, TheHotSandThrowsHerBackToTheSideSheCameFrom) {
    auto [x, v] = Level09::_zurueck_vom_sand(3460);
    EXPECT_EQ(x, 3420);
    EXPECT_EQ(v, Vec2(-120, -380));
    // Past the middle she came over it on Dora: sending her to the start would strand her.
    std::tie(x, v) = Level09::_zurueck_vom_sand(4990);
    EXPECT_EQ(x, 5030);
    EXPECT_EQ(v, Vec2(120, -380));
}

TEST(Level09Regeln, ShadePlacesAndTheirKeys) {
    EXPECT_EQ(Level09::_im_schatten(true, 1760 + 89), 0u);
    EXPECT_FALSE(Level09::_im_schatten(true, 1760 + 90));
    EXPECT_FALSE(Level09::_im_schatten(false, 1760));
    EXPECT_EQ(Level09::_im_schatten(true, 3031), 1u);
    EXPECT_EQ(Level09::_im_schatten(true, 5420), 2u);
    // The once keys are the thousands of her x: one per place.
    for (const Level09::Schatten& s : Level09::SCHATTEN)
        for (double dx : {-89.0, 89.0})
            EXPECT_EQ(static_cast<int>((s.x + dx) / 1000), static_cast<int>(s.x / 1000));
}

TEST(Level09Regeln, RocksReachBelowTheSand) {
    struct Case {
        double top, oben, h, streckung;
    };
    const Case cases[] = {
        {520, 16, 142, 1.0},          // tall enough as drawn
        {400, 14, 210, 210.0 / 196},  // stretched until its foot is at 610
        {400, 30, 150, 210.0 / 120},  // the foot lands on 610, not above it
        {400, 150, 150, 1.0},         // no height below its surface
    };
    for (const Case& c : cases) {
        const double s = Level09::_streckung(c.top, c.oben, c.h);
        EXPECT_NEAR(s, c.streckung, 1e-9) << c.top << " " << c.h;
        if (s > 1) {
            EXPECT_NEAR(c.top - c.oben * s + c.h * s, 610, 1e-9);
        }
    }
}

TEST(Level09Regeln, WhirlwindsTurnAtTheEndTheyPassAndStayInside) {
    const Level09::Bereich b{600, 880};
    struct Case {
        double x, tempo, delta, x_nach, tempo_nach;
    };
    const Case cases[] = {
        {700, 90, 0.5, 745, 90},  {870, 90, 0.5, 880, -90},
        {610, -90, 0.5, 600, 90}, {870, -90, 0.5, 825, -90},  // going back in already
        {879, 90, 10, 880, -90},  // a long frame never leaves it outside
    };
    for (const Case& c : cases) {
        auto [x, tempo] = Level09::_wirbel_weg(c.x, c.tempo, b, c.delta);
        EXPECT_EQ(x, c.x_nach) << c.x;
        EXPECT_EQ(tempo, c.tempo_nach) << c.x;
    }
}

TEST(Level09Regeln, DoraStepsUpToHerGoal) {
    EXPECT_DOUBLE_EQ(Level09::_schritt_zu(3240, 5070, 130, 0.5), 3305);
    EXPECT_DOUBLE_EQ(Level09::_schritt_zu(5069, 5070, 130, 0.5), 5070);
    EXPECT_DOUBLE_EQ(Level09::_schritt_zu(4000, 3240, 190, 1), 3810);
}

TEST(Level09Regeln, TheDiaryFindsThePageTable) {
    const LevelKlasse* k = LevelTabellen::zur_szene("scenes/level09");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->name, "Level09");
    auto seiten = LevelTabellen::seiten("Level09", "SEITEN");
    ASSERT_TRUE(seiten);
    EXPECT_EQ(seiten->size(), 5u);
}

// The level played headless, from the end of its opening on.
class Level09Spiel : public level_test::LevelTest {
  protected:
    Level09* spielbereit(std::vector<std::string> args = {}) {
        starte(std::move(args));
        auto* l = static_cast<Level09*>(
            tree().set_scene_now(std::make_unique<Level09>(), "scenes/level09"));
        for (int i = 0; i < 1200 && l->_busy; ++i) {
            bild();
            if (!im_dialog(*l).empty()) weiter();
        }
        EXPECT_FALSE(l->_busy);
        return l;
    }
    Wimsel& hin(Level09& l, Vec2 wo) {
        l._wimsel->set_position(wo);
        l._wimsel->velocity = {};
        return *l._wimsel;
    }
    template <class F>
    bool bis(F bedingung, int bilder = 600) {
        for (int i = 0; i < bilder; ++i) {
            bild();
            if (bedingung()) return true;
        }
        return false;
    }
    void springe(int halten) {
        engine::InputEventAction druck("springen", true);
        tree().dispatch_event(druck);
        bild(halten);
        engine::InputEventAction los("springen", false);
        tree().dispatch_event(los);
    }
    // Meets Dora and confirms the six lines; she kneels afterwards.
    void dora_treffen(Level09& l) {
        hin(l, {2960, 600});
        ASSERT_TRUE(bis([&] { return l._busy; }, 10));
        for (int i = 0; i < 600 && l._busy; ++i) {
            bild();
            if (!im_dialog(l).empty()) weiter();
        }
        ASSERT_EQ(l._dora_zustand, "kniet");
        bild(60);
    }
};

TEST_F(Level09Spiel, OnlyAfterTheMeetingDoraKneelsAndCarriesHer) {
    Level09* l = spielbereit();
    Dora& d = *l->_dora;
    const double sitz = d.position().x + d.hoecker_x();
    // Before the meeting (its story step waits for her here).
    l->_flags.insert("dora");
    Wimsel& w = hin(*l, {sitz, 600});
    bild(2);
    springe(40);
    bild(60);
    // Her jump just reaches the standing seat; a waiting Dora does not carry her off.
    EXPECT_EQ(l->_dora_zustand, "wartet");
    EXPECT_EQ(d.position().x, Level09::DORA_START);
    EXPECT_FALSE(w.reitet);

    l->_flags.erase("dora");
    dora_treffen(*l);
    EXPECT_NEAR(d.hoecker, d.hoecker_kniet, 0.5);
    hin(*l, {sitz - 40, 600});
    bild(2);
    springe(30);
    ASSERT_TRUE(bis([&] { return l->_dora_zustand == "traegt"; }, 120));
    // She stands up with the rider on her back and walks off over the hot sand.
    ASSERT_TRUE(bis([&] { return d.position().x > 3600; }, 600));
    EXPECT_TRUE(w.reitet);
    EXPECT_NEAR(w.position().y, 600 - d.hoecker_steht, 1.0);
    EXPECT_NEAR(w.position().x, d.position().x + d.hoecker_x(), 8);
    ASSERT_TRUE(bis([&] { return l->_dora_zustand == "angekommen"; }, 1200));
    EXPECT_EQ(d.position().x, Level09::DORA_ZIEL);
}

TEST_F(Level09Spiel, WithoutHerRiderDoraWaitsAndTheHotSandCallsHerBack) {
    Level09* l = spielbereit();
    dora_treffen(*l);
    Dora& d = *l->_dora;
    Wimsel& w = hin(*l, {d.position().x + d.hoecker_x(), 600 - d.hoecker_kniet - 2});
    ASSERT_TRUE(bis([&] { return d.position().x > 3400; }, 600));
    // Off her back onto the hot sand: she waits, then the burn sends her back to kneel.
    hin(*l, {d.position().x + 200, 600});
    bild();
    EXPECT_LT(w.position().x, Level09::HEISS.von);
    EXPECT_EQ(l->_dora_zustand, "zurueck");
    ASSERT_TRUE(bis([&] { return l->_dora_zustand == "kniet"; }, 600));
    EXPECT_EQ(d.position().x, Level09::DORA_START);
    EXPECT_EQ(d.blick, 1);
}

TEST_F(Level09Spiel, FrozenOnTheHotSandSheStays) {
    Level09* l = spielbereit();
    Wimsel& w = hin(*l, {4000, 600});
    w.frozen = true;
    bild(30);
    EXPECT_NEAR(w.position().x, 4000, 0.5);
    w.frozen = false;
    bild();
    EXPECT_NEAR(w.position().x, 3420, 3);
    EXPECT_LT(w.velocity.x, 0);
}

// The level drawn as the player sees it, at its main places.
class Level09Bild : public level_test::LevelBild<Level09> {
  protected:
    Level09Bild() : LevelBild("scenes/level09", "level09") {}
};

TEST_F(Level09Bild, LandingDunesShadeDoraAndTheRocks) {
    bild_bei(
        "landung", [&] { return !level_->_busy && level_->_time > 1; }, 20);
    hin({1450, 470});
    bild_bei(
        "duene", [] { return true; }, 12);
    hin({1740, 600});
    bild_bei(
        "schatten", [] { return true; }, 20);
    hin({2960, 600});
    bild_bei(
        "dora", [&] { return level_->_dora_zustand == "kniet"; }, 40);
    bild_bei("ritt", [&] { return level_->_wimsel->reitet && x() > 3420; });
    hin({5240, 500});
    bild_bei(
        "felsen", [] { return true; }, 40);
    bild_bei(
        "ende", [&] { return level_->_endkarte_bereit; }, 10);
}

}  // namespace
