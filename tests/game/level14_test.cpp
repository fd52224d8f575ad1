// Level 14: the stalks' platforms and bounces, where Elo may walk, the woken swallows, the goal
// on the reed bundle, and the level drawn at its main places.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite.h"
#include "scripts/fenni.h"
#include "scripts/level14.h"
#include "scripts/schwalbe.h"
#include "tests/game/level_bild.h"
#include "tests/game/savannen_spiel.h"

using engine::Vec2;

namespace {

TEST(Level14Regeln, StalkPlatformsSitAtTheirTable) {
    // Both tables follow the row order of HALME and need one entry for each of its rows, because
    // the loop below takes its bound from HALME. The flag passed to _halm_oben selects the table:
    // the first stalk's top is at 488.2 with it and at 486 without it.
    const double mit_bild[] = {488.2, 488.2, 500.6, 463.4, 426.2, 488.2, 614.8, 488.2};
    const double ohne[] = {486, 486, 498, 462, 426, 486, 614, 486};
    for (size_t i = 0; i < Level14::HALME.size(); ++i) {
        const Level14::HalmZeile& z = Level14::HALME[i];
        EXPECT_NEAR(Level14::_halm_oben(z.hoehe, z.fuss, true), mit_bild[i], 1e-9) << z.x;
        EXPECT_NEAR(Level14::_halm_oben(z.hoehe, z.fuss, false), ohne[i], 1e-9) << z.x;
    }
}

TEST(Level14Regeln, AStalkBouncesHerOnlyFromItsTopAfterItsCoolDown) {
    struct Case {
        const char* was;
        bool am_boden;
        Vec2 fuesse;
        bool frozen;
        double warte;
        bool federt;
    };
    const double top = 488.2, d = 1.0 / 60;
    // The first three rows bracket the reach sideways: 1234 is 54 px from the stalk's middle at
    // 1180 and bounces, 1236 is 56 px away and does not. Seven pixels below the top still counts
    // as standing on it.
    const Case cases[] = {
        {"standing on its top", true, {1180, top}, false, 0, true},
        {"near its edge", true, {1234, top + 7}, false, 0, true},
        {"beside it", true, {1236, top}, false, 0, false},
        {"on the ground below it", true, {1180, 600}, false, 0, false},
        {"in the air", false, {1180, top}, false, 0, false},
        {"frozen", true, {1180, top}, true, 0, false},
        {"cooling down", true, {1180, top}, false, 0.2, false},
        {"cool-down ends now", true, {1180, top}, false, d, true},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh stalk, since the call changes warte. The wait is lowered by the
        // frame's time before it is tested: 0.2 - 1/60 leaves about 0.18 and blocks the bounce,
        // while 1/60 - 1/60 gives 0 and lets it happen in that same call.
        Level14::Halm halm;
        halm.x = 1180;
        halm.oben = top;
        halm.warte = c.warte;
        EXPECT_EQ(Level14::_halm_prueft(halm, d, c.am_boden, c.fuesse, c.frozen), c.federt)
            << c.was;
        // A bounce restarts the wait at 0.35 s, which is 21 frames at 60 a second.
        if (c.federt) {
            EXPECT_EQ(halm.warte, 0.35) << c.was;
        }
    }
}

TEST(Level14Regeln, EloStopsBeforeAnArmHeWouldCross) {
    struct Case {
        const char* was;
        double elo, sie, ziel;
    };
    // Elo aims 220 px behind her (900 - 220 = 680) unless an arm lies between. At 900 with her at
    // 1600 the aim would be 1380, but he is held at 1125. Once past that arm he is not drawn back
    // over it: with her at 1400 the aim would be 1180, yet he gets 1625.
    const Case cases[] = {
        {"behind her", 400, 900, 680},
        {"before the first arm", 900, 1600, 1125},
        {"she is far over it", 900, 3000, 1125},
        {"past the arm, she went back", 1600, 1400, 1625},
        {"before the third arm", 4400, 5200, 4575},
        {"past everything", 5500, 6300, 6080},
    };
    for (const Case& c : cases) EXPECT_EQ(Level14::_elo_ziel(c.elo, c.sie), c.ziel) << c.was;
}

class Level14Spiel : public level_test::SavannenSpiel<Level14> {
  protected:
    Level14* baue_level() { return SavannenSpiel::baue_level("scenes/level14"); }
};

TEST_F(Level14Spiel, ElosSprayWakesAGroupThatFliesAlong) {
    Level14* l = baue_level();
    hin(*l, {Level14::GRUPPEN[1] - 100, 600});
    bild(2);
    // Without a running story step the talk below could not be played through, so the test stops
    // here if none has begun.
    ASSERT_TRUE(l->_busy);
    gespraech(*l);
    EXPECT_TRUE(l->_gruppen[1].wach);
    EXPECT_FALSE(l->_gruppen[0].wach);
    EXPECT_FALSE(l->_gruppen[1].bild->is_visible());
    ASSERT_EQ(l->_flieger.size(), 3u);
    // They escort her, one on each side in turn.
    bild();
    // Her position is read after the frame, and the targets are compared with it exactly, so the
    // fliers must aim at where she is in this frame, not the one before.
    const Vec2 sie = l->_wimsel->position();
    EXPECT_EQ(l->_flieger[0]->ziel, sie + Vec2(-80, -190));
    EXPECT_EQ(l->_flieger[1]->ziel, sie + Vec2(130, -220));
    // Coming back wakes nobody twice.
    hin(*l, {Level14::GRUPPEN[1], 600});
    bild(5);
    EXPECT_FALSE(l->_busy);
    EXPECT_EQ(l->_flieger.size(), 3u);
}

TEST_F(Level14Spiel, TheGoalIsUpOnTheBundleAndBelowItFenniHelps) {
    Level14* l = baue_level();
    // With the groups awake and "fenni" already set, those steps are spent and cannot make the
    // level busy on the way, so _busy below speaks for the goal alone.
    for (auto& g : l->_gruppen) g.wach = true;
    l->_flags.insert("fenni");
    hin(*l, {Level14::BUENDEL.x + 150, 600});
    bild(3);
    EXPECT_FALSE(l->_busy);
    EXPECT_FALSE(l->finished);
    EXPECT_TRUE(l->_flags.contains("zu_weit"));
    // She is set 4 px above the bundle and drops onto it, so the goal is reached by landing there.
    hin(*l, {Level14::BUENDEL.x, Level14::BUENDEL.y - 4});
    bild(10);
    ASSERT_TRUE(l->_busy);
    bis_zum_ende(*l);
    ASSERT_TRUE(l->finished);
    EXPECT_TRUE(l->_schwarm_steigt);
    EXPECT_EQ(l->_flieger.size(), 14u);
    for (const Level14::Halm& h : l->_halme) EXPECT_EQ(h.farbe, "gruen");
    EXPECT_TRUE(l->_wimsel->frozen);
}

class Level14Bild : public level_test::LevelBild<Level14> {
  protected:
    Level14Bild() : LevelBild("scenes/level14", "level14") {}
};

TEST_F(Level14Bild, StalksSwallowsFenniAndTheRain) {
    // A negative velocity.y points upwards, so this waits for the moment she shoots up near the
    // first stalk at 1180.
    bild_bei(
        "halm", [&] { return x() > 1140 && level_->_wimsel->velocity.y < -500; }, 12);
    bild_bei(
        "schwalben", [&] { return level_->_flieger.size() == 3 && !level_->_busy; }, 30);
    hin({2950, 600});
    bild_bei(
        "fenni", [&] { return level_->_fenni->pose == "lauscht"; }, 20);
    hin({5850, 600});
    bild_bei(
        "wiedersehen", [&] { return level_->_busy && x() > 6300; }, 200);
    // back() is the last stalk of the table; the picture waits until that one has turned green.
    bild_bei(
        "regen", [&] { return level_->_halme.back().farbe == "gruen"; }, 90);
    bild_bei(
        "ende", [&] { return level_->_endkarte_bereit; }, 10, 2400);
}

}  // namespace
