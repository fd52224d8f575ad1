// Level 08 and the beach builders: the sand, the rocks and the crabs as tables, the hatchlings
// and lamps in the built level, and the level drawn at its main places.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/sprite.h"
#include "scripts/level08.h"
#include "scripts/wimsel.h"
#include "tests/game/level_bild.h"
#include "tests/game/level_fixture.h"

using engine::Vec2;

namespace {

using level_test::LevelTest;

TEST(StrandRegeln, SandHeightOverLandsSlopesAndSea) {
    const std::pair<double, double> cases[] = {
        {-400, 600},     // the first land's left end has no slope
        {7700, 600},     // nor the last land's right end
        {1000, 600},     // flat sand
        {1550, 600},     // a slope begins where the flat part ends
        {1650, 626},     // 100 px out, 0.26 down per px
        {1934, 699.84},  // the slope's end still counts
        {1935, 2000},    // beyond it: open sea
        {2200, 2000},    // between the lands
        {2516, 699.84},  // the next land's slope from the other side
        {2800, 626},    {5116, 699.84},
    };
    for (auto [x, y] : cases) EXPECT_NEAR(Level08::_sand_y(x), y, 1e-6) << x;
}

TEST(StrandRegeln, RockPicturesReachTheirFootAndKeepTheirTop) {
    struct Case {
        const char* was;
        Vec2 bild;
        double oben, top, breite, fuss;
        double s, bild_oben;
    };
    const Case cases[] = {
        // 300 x 560 at 0.5: 260 px below the surface row; stretched to reach 740 from 560.
        {"short rock stretched", {300, 160}, 40, 560, 150, 740, 180.0 / 60, 560 - 20 * 3.0},
        {"tall rock kept", {300, 720}, 40, 430, 170, 610, 1.0, 430 - 40 * 170.0 / 300},
        {"surface row at the foot", {300, 100}, 100, 500, 150, 740, 1.0, 450},
        {"picture without width", {0, 100}, 10, 500, 150, 740, 1.0, 500 - 10 * 150},
    };
    for (const Case& c : cases) {
        Level08::Felsform f = Level08::_felsform(c.bild, c.oben, c.top, c.breite, c.fuss);
        EXPECT_NEAR(f.s, c.s, 1e-9) << c.was;
        EXPECT_NEAR(f.bild_oben, c.bild_oben, 1e-9) << c.was;
        if (c.s > 1) {
            EXPECT_NEAR(f.bild_oben + c.bild.y * f.g * f.s, c.fuss, 1e-9) << c.was;
        }
    }
}

TEST(StrandRegeln, CrabsDigInForHalfOfEveryCycle) {
    const double periode = 2 * std::numbers::pi / 0.7;
    for (double von : {900.0, 3350.0, 5950.0}) {
        int draussen = 0;
        for (int i = 0; i < 1000; ++i)
            draussen += Level08::_krabbe_draussen(i * periode / 1000, von) ? 1 : 0;
        EXPECT_NEAR(draussen, 500, 2) << von;
        EXPECT_EQ(Level08::_krabbe_draussen(0.1, von),
                  Level08::_krabbe_draussen(0.1 + periode, von));
    }
}

/// Level 08 built in a plain run, its frames driven by the test.
class Level08Lauf : public LevelTest {
  protected:
    Level08* baue08(std::vector<std::string> args = {}) {
        starte(std::move(args));
        return static_cast<Level08*>(
            tree().set_scene_now(std::make_unique<Level08>(), "scenes/level08"));
    }
    /// Steps every hatchling for `sekunden` in physics-sized steps.
    static void krabbeln(Level08& l, double sekunden) {
        for (double t = 0; t < sekunden; t += 1.0 / 60)
            for (Level08::Baby& b : l._babys) l._baby_schritt(b, 1.0 / 60);
    }
};

TEST_F(Level08Lauf, HatchlingsFollowTheFirstLitLampOfTheirNestOrGoToSea) {
    Level08* l = baue08();
    l->_schluepfen(1);  // lured by lamps 1 (x 3120) and 2 (x 3350)
    l->_schluepfen(2);  // lured by lamps 3 (x 6130) and 4 (x 6550), its sea to the left
    krabbeln(*l, 30);
    EXPECT_EQ(l->_babys_im_meer(), 0) << "no hatchling reaches the sea while its lamp shines";
    for (const Level08::Baby& b : l->_babys) {
        const double lampe = b.nest == 1 ? 3120 : 6130;
        EXPECT_LE(std::abs(b.knoten->position().x - lampe), 40 + b.versatz + 1) << b.nest;
        EXPECT_TRUE(b.verwirrt);
    }
    l->_lampe_aus(1);
    l->_lampe_aus(3);
    krabbeln(*l, 20);
    for (const Level08::Baby& b : l->_babys) {
        const double lampe = b.nest == 1 ? 3350 : 6550;
        EXPECT_LE(std::abs(b.knoten->position().x - lampe), 40 + b.versatz + 1) << b.nest;
    }
    l->_lampe_aus(2);
    l->_lampe_aus(4);
    krabbeln(*l, 30);
    EXPECT_EQ(l->_babys_im_meer(), 11);
    for (const Level08::Baby& b : l->_babys) {
        EXPECT_FALSE(b.verwirrt);
        // Nest 1 swims out to the right of its land, nest 2 to the left of its own.
        EXPECT_EQ(b.nest == 1 ? b.knoten->position().x > 4300 : b.knoten->position().x < 5350,
                  true);
    }
}

TEST_F(Level08Lauf, TheGoalWaitsForAllFifteen) {
    Level08* l = baue08();
    EXPECT_FALSE(l->_alle_im_meer()) << "no hatchling yet is not all of them";
    for (int i = 0; i < 3; ++i) l->_schluepfen(i);
    for (int i = 0; i < 5; ++i) l->_lampe_aus(i);
    ASSERT_EQ(l->_babys.size(), 15u);
    krabbeln(*l, 9);
    EXPECT_GT(l->_babys_im_meer(), 0);
    EXPECT_LT(l->_babys_im_meer(), 15) << "the last ones wait 0.6 s each before they crawl";
    EXPECT_FALSE(l->_alle_im_meer());
    krabbeln(*l, 5);
    EXPECT_TRUE(l->_alle_im_meer());
}

TEST_F(Level08Lauf, SheWalksUpEverySlopeOntoTheLand) {
    Level08* l = baue08();
    for (int i = 0; i < 60 && l->_busy; ++i) weiter();
    ASSERT_FALSE(l->_busy);
    struct Case {
        Vec2 start;
        const char* taste;
        double ziel;
    };
    const Case cases[] = {
        {{2700, 0}, "rechts", 2960},
        {{5300, 0}, "rechts", 5560},
        {{1800, 0}, "links", 1480},
        {{4400, 0}, "links", 4080},
    };
    for (const Case& c : cases) {
        // High enough that her box's corners are above the slope, which she would fall through.
        l->_wimsel->set_position({c.start.x, Level08::_sand_y(c.start.x) - 16});
        l->_wimsel->velocity = {};
        input().action_press(c.taste);
        for (int i = 0; i < 120; ++i) bild();
        input().action_release(c.taste);
        const double x = l->_wimsel->position().x;
        EXPECT_TRUE(c.ziel > c.start.x ? x > c.ziel : x < c.ziel) << c.start.x << " " << x;
        EXPECT_NEAR(l->_wimsel->position().y, 600, 2) << c.start.x;
    }
}

class Level08Bild : public level_test::LevelBild<Level08> {
  protected:
    Level08Bild() : LevelBild("scenes/level08", "level08") {}
};

TEST_F(Level08Bild, LandingLampsNestsAndGoal) {
    bild_bei(
        "start", [&] { return !level_->_busy; }, 20, 3000);
    bild_bei(
        "nest0", [&] { return x() > 760; }, 30, 3000);
    hin({2090, 590});
    bild_bei(
        "floss", [&] { return true; }, 20);
    hin({3120, 420});
    bild_bei(
        "kette", [&] { return true; }, 20);
    // The rest of the way in short: every lamp off, and on past the nests to the goal.
    for (int i = 0; i < 5; ++i) level_->_lampe_aus(i);
    hin({6550, 340});
    bild_bei(
        "fels", [&] { return true; }, 20);
    hin({6800, 600});
    bild_bei(
        "ziel", [&] { return level_->finished; }, 420, 3000);
    bild_bei(
        "ende", [&] { return level_->_endkarte_bereit; }, 10, 3000);
    EXPECT_EQ(level_->_babys_im_meer(), 15);
}

}  // namespace
