// Level 16: its rules as tables (cloud kinds, gusts, the guide's way, the coast), the level
// played headless (calm in story steps, the darkness and the guide, the landing and its card)
// and drawn at its main places.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "engine/render/scene_canvas.h"
#include "engine/render/sprite.h"
#include "scripts/figur.h"
#include "scripts/level16.h"
#include "tests/game/himmel_fixture.h"
#include "tests/game/level_bild.h"

using engine::Vec2;

namespace {

TEST(Level16Regeln, CloudKindsFollowWidthAndPlace) {
    const char* erwartet[] = {"wolke_gross", "wolke_regen",  "wolke_mittel", "wolke_klein",
                              "wolke_gross", "wolke_gross",  "wolke_klein",  "wolke_mittel",
                              "wolke_gross", "wolke_mittel", "wolke_klein",  "wolke_gross",
                              "wolke_regen", "wolke_mittel", "wolke_klein",  "wolke_gross",
                              "wolke_regen", "wolke_mittel"};
    for (size_t i = 0; i < Level16::WOLKEN.size(); ++i) {
        const Level16::Wolke& w = Level16::WOLKEN[i];
        EXPECT_EQ(Level16::_wolken_art(w.x, w.breite), erwartet[i]) << i;
    }
    EXPECT_EQ(Level16::_wolken_art(Level16::AUGE_WOLKE.x, Level16::AUGE_WOLKE.breite),
              "wolke_mittel");
}

TEST(Level16Regeln, GustsPushOnlyInsideTheirZoneAndWhileTheyBlow) {
    const double voll = (std::asin(0.625) + 0.3) / 1.3;  // zone 0 just at full strength
    struct Case {
        double x, t;
        bool schwer;
        double wind;
    };
    const Case cases[] = {
        {950, voll, false, 0},  // on the zone's edge: outside
        {951, voll, false, -70},
        {1899, voll, false, -70},
        {1900, voll, false, 0},
        {1200, voll, true, -98},                   // 1.4 times on "schwer"
        {1200, 0, false, 0},                       // sin(0) = 0: calm
        {1200, std::numbers::pi / 1.3, false, 0},  // the sine's negative half: calm
        {3300, (std::numbers::pi / 2 - 1) / 1.3, true, -112},
        {6000, (std::numbers::pi / 2 - 2) / 1.3, true, -126},
        {7500, (std::numbers::pi / 2 - 3) / 1.3, false, -70},
        {2500, voll, true, 0},  // between zones
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Level16::_wind(c.x, c.t, c.schwer), c.wind, 1e-6) << c.x << " " << c.t;
    // Half strength where the sine is 0.3125.
    EXPECT_NEAR(Level16::_boeen_kraft(0, std::asin(0.3125) / 1.3), 0.5, 1e-9);
}

TEST(Level16Regeln, TheGuideFliesAboveTheNextCloudAheadThenTheRock) {
    const double t = 0;  // sin(0): no bobbing
    EXPECT_EQ(Level16::_fuehrer_ziel(5300, t), Vec2(5720, 300));
    EXPECT_EQ(Level16::_fuehrer_ziel(5559, t), Vec2(5720, 300));
    EXPECT_EQ(Level16::_fuehrer_ziel(5560, t), Vec2(6160, 250));
    EXPECT_EQ(Level16::_fuehrer_ziel(7760, t), Vec2(8360, 410));
    EXPECT_NEAR(Level16::_fuehrer_ziel(7760, std::numbers::pi / 6).y, 420, 1e-9);

    const std::pair<double, double> kueste[] = {
        {6000, 0}, {7000, 0}, {7350, 0.5}, {7700, 1}, {8600, 1}};
    for (auto [x, a] : kueste) EXPECT_NEAR(Level16::_kueste_alpha(x), a, 1e-9) << x;
}

class Level16Spiel : public level_test::HimmelTest<Level16> {
  protected:
    Level16Spiel() : HimmelTest("scenes/level16", 3) {}
    // Confirms lines until the end card is ready.
    void bis_zur_endkarte(Level16& l) {
        for (int i = 0; i < 40 && !l._endkarte_bereit; ++i) {
            bis([&] { return l._dialog->is_open() || l._endkarte_bereit; }, 300);
            if (l._dialog->is_open()) weiter();
        }
        ASSERT_TRUE(l._endkarte_bereit);
    }
};

TEST_F(Level16Spiel, TheWindBlowsInItsZoneAndIsCalmInAStoryStep) {
    Level16* l = baue_level();
    Wimsel& w = frei(*l, {1280, 430});
    ASSERT_TRUE(bis([&] { return w.wind.x < -60; }, 400));
    EXPECT_EQ(w.wind.y, 0);
    EXPECT_NEAR(w.wind.x, Level16::_wind(w.position().x, l->_time, false), 1e-9);
    // In the eye the story step holds the level: no wind.
    frei(*l, {4620, 200});
    ASSERT_TRUE(bis([&] { return l->_busy; }, 10));
    frei(*l, {1280, 430});
    EXPECT_FALSE(bis([&] { return w.wind.x != 0; }, 120));
    EXPECT_TRUE(l->_busy);
}

TEST_F(Level16Spiel, PastTheDarknessPipsGlowsAndLeadsEvenWithoutTheEye) {
    Level16* l = baue_level();
    frei(*l, {5320, 430});
    ASSERT_TRUE(bis([&] { return l->_busy; }, 10));
    ASSERT_TRUE(bis([&] { return !l->_busy; }, 1800));
    const engine::Color dunkel = engine::SceneCanvas::of(tree()).tint();
    EXPECT_NEAR(dunkel.r, 0.42, 1e-4);
    EXPECT_NEAR(dunkel.b, 0.62, 1e-4);
    EXPECT_FALSE(l->_pips_folgt);
    EXPECT_FALSE(l->_pips->is_visible());
    EXPECT_TRUE(l->_fuehrer->is_visible());
    EXPECT_TRUE(l->_fuehrer_licht->is_enabled());
    EXPECT_TRUE(l->_licht->is_enabled());
    EXPECT_TRUE(l->_flags.contains("dunkel"));
    EXPECT_FALSE(l->_flags.contains("auge"));
    // It flies to its place above the next cloud ahead.
    bild(120);
    const Vec2 ziel = Level16::_fuehrer_ziel(l->_wimsel->position().x, l->_time);
    EXPECT_LT(l->_fuehrer->position().distance_to(ziel), 40);
}

TEST_F(Level16Spiel, AFallReturnsHerToTheLastRestCloudWithTheUmbrella) {
    Level16* l = baue_level();
    const Level16::Wolke& fuenf = Level16::WOLKEN[5];
    Wimsel& w = frei(*l, {fuenf.x, fuenf.top - 20});
    ASSERT_TRUE(bis([&] { return w.checkpoint == Vec2(fuenf.x, fuenf.top); }, 120));
    w.schirm = false;
    frei(*l, {3000, 900});
    bild(2);
    EXPECT_EQ(w.position().x, fuenf.x);
    EXPECT_TRUE(w.schirm);
}

TEST_F(Level16Spiel, SheLandsOnTheRockAndTheCardTellsTheSecret) {
    Level16* l = baue_level();
    // Up in the eye first, then to the rock from above and behind.
    frei(*l, {4620, 200});
    ASSERT_TRUE(bis([&] { return l->_busy; }, 10));
    ASSERT_TRUE(bis([&] { return !l->_busy; }, 1800));
    l->_flags.insert("dunkel");
    Wimsel& w = frei(*l, {8260, 380});
    ASSERT_TRUE(bis([&] { return l->_busy; }, 10));
    EXPECT_TRUE(w.frozen);
    EXPECT_FALSE(w.is_physics_processing());
    EXPECT_EQ(w.current_frame(), "schirm_1");
    bild(60);
    EXPECT_EQ(w.position(), Level16::LANDEPUNKT);
    bis_zur_endkarte(*l);
    EXPECT_NE(endkarte(*l).find("Geheimnis: das Wolkenauge"), std::string::npos) << endkarte(*l);
    EXPECT_FALSE(w.is_physics_processing());
    bild(100);  // the sky brightens over 2.5 s
    const engine::Color hell = engine::SceneCanvas::of(tree()).tint();
    EXPECT_NEAR(hell.r, 0.9, 1e-4);
    EXPECT_NEAR(l->_regen->modulate().a, 0, 1e-6);
}

TEST_F(Level16Spiel, WithoutTheEyeTheCardHasNoSecretLine) {
    Level16* l = baue_level();
    l->_flags.insert({"dunkel", "kueste"});
    frei(*l, {8300, 400});
    ASSERT_TRUE(bis([&] { return l->_busy; }, 60));
    bis_zur_endkarte(*l);
    const std::string karte = endkarte(*l);
    EXPECT_EQ(karte.find("Geheimnis"), std::string::npos) << karte;
    EXPECT_NE(karte.find("Blumensamen: 0 von 7\n\nWeiter"), std::string::npos) << karte;
}

class Level16Bild : public level_test::LevelBild<Level16> {
  protected:
    Level16Bild() : LevelBild("scenes/level16", "level16") {}
};

TEST_F(Level16Bild, StormEyeDarknessCoastAndRock) {
    auto sofort = [] { return true; };
    bild_bei("start", sofort, 60);
    // A gust blowing with its lines across the view, its sine at the top.
    level_->_time = std::numbers::pi / 2 / 1.3;
    bild_bei(
        "boee",
        [&] {
            hin({1280, 430});
            return level_->_boeen[0]->modulate().a > 0.6;
        },
        0, 600);
    // The story steps are played in the headless tests; here their pictures are set up
    // directly, so the bot flies on without waiting for their chatter.
    level_->_flags.insert({"auge", "dunkel"});
    level_->_auge->set_modulate({1, 1, 1, 1});
    bild_bei(
        "auge",
        [&] {
            hin({4620, 148});
            level_->_camera->reset_smoothing();
            return true;
        },
        10);
    level_->_dunkel->set_color({0.42f, 0.45f, 0.62f, 1.0f});
    level_->_himmel->set_modulate({0.42f, 0.45f, 0.62f, 1.0f});
    level_->_pips_folgt = false;
    level_->_pips->hide();
    level_->_fuehrer->set_position(level_->_pips->position());
    level_->_fuehrer->show();
    level_->_fuehrer_licht->set_enabled(true);
    level_->_licht->set_enabled(true);
    level_->_blitz_zeit = 100;  // no flash over this picture
    hin({5720, 425});
    level_->_camera->reset_smoothing();
    bild_bei("dunkel", sofort, 40);
    hin({7700, 380});
    bild_bei("kueste", sofort, 40);
    bild_bei(
        "fels", [&] { return level_->_endkarte_bereit; }, 10, 2400);
}

}  // namespace
