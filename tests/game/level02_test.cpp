// Level 02: its rules as tables, the built level played headless, and the level drawn at its
// main places.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/io/json.h"
#include "engine/physics/physics_body.h"
#include "engine/render/sprite.h"
#include "scripts/figur.h"
#include "scripts/level02.h"
#include "scripts/wimsel.h"
#include "tests/game/level_bild.h"
#include "tests/game/level_fixture.h"

using engine::Vec2;

namespace {

using Spent = std::set<std::string, std::less<>>;

// The wind adds 2600 / 60, about 43.3 px/s, of upward speed per frame and limits only what it adds
// itself: from -400 it stops at -420, but a jump already at -680 keeps its speed.
TEST(Level02Regeln, WindLiftsOnlyInsideTheColumnBelowItsTop) {
    struct Case {
        const char* was;
        double x, y, vy, danach;
    };
    const double d = 1.0 / 60, zug = 2600 * d;
    // The column runs from about 4210 to 4450. Its right edge is outside, as 4449 is lifted and
    // 4450 is not, and so is its top, since y must be greater than 150.
    const Case cases[] = {
        {"walking in at the ground", 4330, 600, 0, -zug},
        {"falling through it", 4250, 400, 300, 300 - zug},
        {"near its right edge", 4449, 300, 0, -zug},
        {"at its edge", 4450, 300, 0, 0},
        {"left of it", 4209, 300, 0, 0},
        {"far below, no lower bound", 4330, 1200, 0, -zug},
        {"at its top", 4330, 150, 0, 0},
        {"above its top", 4330, 120, -100, -100},
        {"rising fast already", 4330, 300, -420, -420},
        {"capped at the top speed", 4330, 300, -400, -420},
        {"a jump is not slowed", 4330, 500, -680, -680},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Level02::_wind_schritt(c.x, c.y, c.vy, d), c.danach, 1e-9) << c.was;
}

// A call yields at most one row, the first in order whose place is passed, whose shell condition
// holds and whose key is unspent. At 3951 with the kobold's key unspent, the kobold therefore
// still comes before the wichtel.
TEST(Level02Regeln, StoryRowsWaitForTheShell) {
    struct Case {
        double x;
        bool schale;
        Spent spent;
        const char* key;  // null: no row fires
    };
    const Case cases[] = {
        {1400, false, {}, nullptr},
        {1481, false, {}, "wuschelchen"},
        {2550, false, {"wuschelchen"}, "sperre_hinweis"},
        {2550, false, {"wuschelchen", "sperre_hinweis"}, nullptr},
        // Once the shell is down the warning never comes; the kobold waits past x 2600.
        {2550, true, {"wuschelchen"}, nullptr},
        {2601, true, {"wuschelchen"}, "kobold"},
        {2601, false, {"wuschelchen", "sperre_hinweis"}, nullptr},
        {3951, true, {"wuschelchen", "kobold"}, "wichtel"},
        {3951, true, {"wuschelchen"}, "kobold"},
        {3951, true, {"wuschelchen", "kobold", "wichtel"}, nullptr},
    };
    for (const Case& c : cases) {
        std::optional<std::string_view> key = Level02::_story_zeile(c.x, c.schale, c.spent);
        if (c.key)
            EXPECT_EQ(key.value_or("-"), c.key) << c.x;
        else
            EXPECT_FALSE(key) << c.x << " " << *key;
    }
}

// The flank keys are heights above the picture's floor and the second number of each pair is the
// right edge there, all scaled by 0.7. Edge 1300 is laid on x 330, so key 90 with edge 1260 gives
// x = 330 - 1300 * 0.7 + 1260 * 0.7 = 302 and y = 600 - 90 * 0.7 = 537.
TEST(Level02Regeln, HillWallFollowsTheRightFlank) {
    const engine::Json berg = engine::Json::parse(
        R"({"floor": 1000, "flanks": {"10": [100, 1300], "90": [140, 1260], "180": [170, 1230]}})");
    Level02::HuegelForm f = Level02::_huegel_form(berg);
    EXPECT_NEAR(f.links, 330 - 1300 * 0.7, 1e-9);
    EXPECT_EQ(f.boden, 1000);
    const std::vector<Vec2> want = {{330, 610}, {330, 593},   {302, 537},     {281, 474},
                                    {241, 300}, {221, -2000}, {-2000, -2000}, {-2000, 610}};
    ASSERT_EQ(f.umriss.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(f.umriss[i].x, want[i].x, 1e-9) << i;
        EXPECT_NEAR(f.umriss[i].y, want[i].y, 1e-9) << i;
    }
}

// A missing key, a pair with one number, no floor, a string in place of a pair and an empty object
// all still give an outline of eight points with its foot at 330.
TEST(Level02Regeln, HillWithoutItsEntryStillClosesTheLeft) {
    const char* cases[] = {
        R"({"floor": 1000, "flanks": {"10": [100, 1300], "90": [140, 1260]}})",
        R"({"floor": 1000, "flanks": {"10": [100], "90": [140, 1260], "180": [170, 1230]}})",
        R"({"flanks": {"10": [100, 1300], "90": [140, 1260], "180": [170, 1230]}})",
        R"({"floor": 1000, "flanks": {"10": "x", "90": [140, 1260], "180": [170, 1230]}})",
        "{}",
    };
    for (const char* text : cases) {
        Level02::HuegelForm f = Level02::_huegel_form(engine::Json::parse(text));
        ASSERT_EQ(f.umriss.size(), 8u) << text;
        EXPECT_EQ(f.umriss[0], Vec2(330, 610)) << text;
        EXPECT_NEAR(f.umriss[1].x, 330, 1e-9) << text;
        EXPECT_LT(f.umriss[3].x, 330) << text;
        EXPECT_GT(f.boden, 0) << text;
    }
}

// Picture points scale by 0.4 from (0, 1444), which lies at (1900, 604). So {530, 462} gives x =
// 1900 + 530 * 0.4 = 2112 and y = 604 - 982 * 0.4 = 211.2.
TEST(Level02Regeln, TreePicturePointsLieOnTheGround) {
    EXPECT_EQ(Level02::_baum_punkt({0, 1444}), Vec2(1900, 604));
    const Vec2 ast = Level02::_baum_punkt({530, 462});
    EXPECT_NEAR(ast.x, 2112, 1e-9);
    EXPECT_NEAR(ast.y, 211.2, 1e-9);
}

TEST(Level02Regeln, TheDiaryFindsThePageTable) {
    std::optional<std::span<const SeitenZeile>> seiten = LevelTabellen::seiten("Level02", "PAGES");
    ASSERT_TRUE(seiten);
    EXPECT_EQ(seiten->size(), 4u);
    EXPECT_EQ((*seiten)[0].x, 1400);
    const LevelKlasse* k = LevelTabellen::zur_szene("scenes/level02");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->basis, "WaldLevel");
}

// The level played headless in a scene tree of its own.
class Level02Spiel : public level_test::LevelTest {
  protected:
    // Returns the level once its introduction is over, so that no opening talk or leap competes
    // with what a test does next. The tree owns the level, and 1200 steps bound the wait.
    Level02* baue_level() {
        auto* l = static_cast<Level02*>(
            tree().set_scene_now(std::make_unique<Level02>(), "scenes/level02"));
        // Through the introduction: the leap at the hill and the talks.
        for (int i = 0; i < 1200 && l->_busy; ++i) {
            if (l->_dialog->is_open())
                weiter();
            else
                bild();
        }
        EXPECT_FALSE(l->_busy);
        return l;
    }
    // She takes over where the test puts her.
    Wimsel& frei(Level& l, Vec2 wo) {
        l._wimsel->frozen = false;
        l._wimsel->set_position(wo);
        l._wimsel->velocity = {};
        return *l._wimsel;
    }
};

TEST_F(Level02Spiel, TheHillWallThrowsHerBack) {
    auto* l =
        static_cast<Level02*>(tree().set_scene_now(std::make_unique<Level02>(), "scenes/level02"));
    double links = 1e9;
    // The first pass runs even if _busy is not set yet; without that the loop could end before the
    // introduction begins.
    for (int i = 0; i < 1200 && (l->_busy || i == 0); ++i) {
        if (l->_dialog->is_open())
            weiter();
        else
            bild();
        links = std::min(links, l->_wimsel->position().x);
    }
    // She leaps into the wall, no further than its foot, and lands to the right of it.
    EXPECT_LT(links, Level02::HUEGEL_FUSS + 40);
    EXPECT_GT(links, Level02::HUEGEL_FUSS - 40);
    EXPECT_GT(l->_wimsel->position().x, links + 20);
    EXPECT_FALSE(l->_wimsel->frozen);
    EXPECT_EQ(l->_wimsel->facing(), 1);
}

TEST_F(Level02Spiel, TheBarrierOpensOnlyOnceTheShellHasLanded) {
    Level02* l = baue_level();
    Wimsel& w = frei(*l, {2450, 600});
    // Stays pressed for the rest of the test, so every later run of frames also drives her right,
    // against the barrier.
    input().action_press("rechts");
    bild(90);
    EXPECT_LT(w.position().x, Level02::SPERRE_X);
    EXPECT_FALSE(l->_flags.contains("schale"));

    // Her centre near the shell on its branch knocks it down.
    frei(*l, {Level02::SCHALE_AST.x, Level02::SCHALE_AST.y + 30});
    // One frame is enough, as she is put within reach of the shell. The flag marks the knock, not
    // the landing, so it is set well before the barrier opens.
    bild();
    EXPECT_TRUE(l->_flags.contains("schale"));
    frei(*l, {2450, 600});
    // 50 frames are about 0.83 s, too short for the fall; with the 60 that follow, about 1.83 s
    // have passed and she is through.
    bild(50);
    EXPECT_LT(w.position().x, Level02::SPERRE_X) << "still falling";
    bild(60);
    EXPECT_GT(w.position().x, Level02::SPERRE_X + 20);
    ASSERT_TRUE(l->_schale);
    EXPECT_NEAR(l->_schale->global_position().y +
                    l->_schale->texture()->height() * l->_schale->scale().y / 2,
                Level02::GROUND_Y + 4, 30)
        << "on the ground, or carried away by then";
}

TEST_F(Level02Spiel, AMistCloudCarriesHerWhileItStillGrows) {
    Level02* l = baue_level();
    // Made directly, without the story leading up to it. The 16 frames below give her about 0.27 s
    // to drop 30 px onto it.
    l->_nebel_wolke(Level02::NEBEL[0]);
    Wimsel& w = frei(*l, {Level02::NEBEL[0], Level02::NEBEL_OBEN - 30});
    bild(16);
    EXPECT_TRUE(w.is_on_floor());
    EXPECT_NEAR(w.position().y, Level02::NEBEL_OBEN, 1);
    ASSERT_EQ(l->_nebel.size(), 1u);
    // She already stands at the cloud's full height while its picture is still being scaled, so
    // the floor does not wait for the growth to end.
    EXPECT_NE(l->_nebel[0].first->scale().x, 1.0) << "still growing";
}

TEST_F(Level02Spiel, TheWindCarriesHerFromTheGroundToTheUmbrella) {
    Level02* l = baue_level();
    l->_wind_an = true;
    Wimsel& w = frei(*l, {Level02::WIND_X, 600});
    bild(20);
    EXPECT_LT(w.velocity.y, -300);
    EXPECT_LT(w.position().y, 560);
    // Within 110 px of the umbrella the wind stops at once and she is held.
    for (int i = 0; i < 120 && l->_wind_an; ++i) bild();
    EXPECT_FALSE(l->_wind_an);
    // The distance is measured from a point 44 px above her position, because the position itself
    // is at her feet.
    EXPECT_LT((w.position() + Vec2{0, -44} - Level02::SCHIRM).length(), 110);
    bild();
    EXPECT_TRUE(w.frozen);
    // The finale waits until she has landed again.
    EXPECT_FALSE(l->_flags.contains("finale"));
}

class Level02Bild : public level_test::LevelBild<Level02> {
  protected:
    Level02Bild() : LevelBild("scenes/level02", "level02") {}
};

// The conditions are waited for in the order she reaches the places, so a new picture belongs
// where it falls on her way.
TEST_F(Level02Bild, HillTreeStreamWindAndShip) {
    bild_bei(
        "start", [] { return true; }, 40);
    bild_bei(
        "huegel", [&] { return x() < 420; }, 30, 2400);
    bild_bei(
        "wuschelchen", [&] { return x() > 1600; }, 30, 2400);
    bild_bei(
        "schale", [&] { return level_->_flags.contains("schale"); }, 50, 2400);
    bild_bei(
        "nebel", [&] { return x() > 3160; }, 0, 2400);
    bild_bei(
        "wind", [&] { return level_->_wimsel->position().y < 350 && x() > 4200; }, 0, 3000);
    // The pointer is tested first because the ship may not exist yet, and once made it may still
    // be hidden.
    bild_bei(
        "bau", [&] { return level_->_schiff && level_->_schiff->is_visible(); }, 80, 3000);
    bild_bei(
        "ende", [&] { return level_->_endkarte_bereit; }, 10, 6000);
    EXPECT_EQ(level_->pages_found, 4);
}

}  // namespace
