// Level 13: where Elo may walk, the rock step's outline, the digging and the spraying, and the
// level drawn at its main places.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "scripts/level13.h"
#include "scripts/reittier.h"
#include "tests/game/level_bild.h"
#include "tests/game/savannen_spiel.h"

using engine::Vec2;

namespace {

TEST(Level13Regeln, EloWaitsBeforeEveryDitchAndTheRock) {
    struct Case {
        const char* was;
        double elo, sie, ziel;
    };
    // The goal is 180 behind her, kept within the stretch Elo is standing on. With her at 1000 it
    // is 820. With her at 2600 it would be 2420, but from 2000 he may go no further than 2180. The
    // limit works backwards as well: from 2700, with her at 2500, 2320 becomes 2640, so he does
    // not walk back into the ditch.
    const Case cases[] = {
        {"behind her on open ground", 600, 1000, 820},
        {"she is over the first ditch", 2000, 2600, 2180},
        {"she is far beyond it", 2000, 3400, 2180},
        {"target short of the ditch's margin", 2000, 2300, 2120},
        {"past the ditch, she went back", 2700, 2500, 2640},
        {"before the rock", 2700, 3400, 3020},
        {"on the far side of the rock", 3700, 3800, 3660},
        {"before the second ditch", 3700, 4300, 3840},
        {"past everything", 4600, 5000, 4820},
    };
    for (const Case& c : cases) EXPECT_EQ(Level13::_elo_ziel(c.elo, c.sie), c.ziel) << c.was;
}

TEST(Level13Regeln, TheRockOutlineRunsFromItsFootOverItsTopToItsFoot) {
    const std::vector<Vec2> u = Level13::_fels_umriss();
    // Fatal, since the checks below index up to 15.
    ASSERT_EQ(u.size(), 16u);
    // Both feet, at y 634 and 632, lie deeper than the 600 she stands on, so the outline begins
    // and ends below the ground. Points 7 to 9 share one height and form the flat top from 3114 to
    // 3537.
    EXPECT_EQ(u[0], Vec2(3024, 634));
    EXPECT_EQ(u[7], Vec2(3114, Level13::FELS_Y));
    EXPECT_EQ(u[8], Vec2(3149, Level13::FELS_Y));
    EXPECT_EQ(u[9], Vec2(3537, Level13::FELS_Y));
    EXPECT_EQ(u[15], Vec2(3664, 632));
}

class Level13Spiel : public level_test::SavannenSpiel<Level13> {
  protected:
    Level13* baue_level() { return SavannenSpiel::baue_level("scenes/level13"); }
};

TEST_F(Level13Spiel, TheFamilyDigsThenEloSpraysEachSignOnce) {
    Level13* l = baue_level();
    // Before the hole is dug the signs do nothing (the digging held back for this).
    l->_flags.insert("graben");
    hin(*l, {Level13::RUFE[0], 600});
    bild(10);
    EXPECT_FALSE(l->_busy);
    EXPECT_FALSE(l->_gespritzt[0]);
    // With the flag gone the digging can start, and x 900 is where it does.
    l->_flags.erase("graben");
    hin(*l, {900, 600});
    bild(2);
    ASSERT_TRUE(l->_busy);
    // The digging has its own camera, and the level's comes back after it.
    bild(30);
    EXPECT_FALSE(l->_camera->is_current());
    gespraech(*l);
    EXPECT_TRUE(l->_loch_voll);
    EXPECT_TRUE(l->_camera->is_current());
    EXPECT_EQ(l->_elo->position().x, Level13::LOCH.second - 40);

    hin(*l, {Level13::RUFE[0], 600});
    bild(2);
    ASSERT_TRUE(l->_busy);
    gespraech(*l);
    EXPECT_TRUE(l->_gespritzt[0]);
    // The sign's number decides: plants whose row names sign 0 have grown, and those of the other
    // signs must not have.
    for (const Level13::Pflanze& p : l->_pflanzen)
        EXPECT_EQ(p.gewachsen, p.zeile.ruf == 0) << p.zeile.x;
    // Standing on a grown lily.
    Wimsel& w = hin(*l, {l->_pflanzen[0].zeile.x, 540});
    // She is dropped from 540 and lands at 560, 40 above the ground, so it is the lily that holds
    // her.
    bild(40);
    EXPECT_TRUE(w.is_on_floor());
    EXPECT_NEAR(w.position().y, 560, 1);
    // Back at the sign there is no second spraying.
    hin(*l, {Level13::RUFE[0], 600});
    bild(10);
    EXPECT_FALSE(l->_busy);
}

TEST_F(Level13Spiel, SprayingAtTheReedsPlacesEloOnFirmGround) {
    Level13* l = baue_level();
    // Both are needed to skip the digging: the full hole makes the signs work, and the flag keeps
    // the digging scene from starting.
    l->_loch_voll = true;
    l->_flags.insert("graben");
    hin(*l, {Level13::RUFE[1], 600});
    bild(3);
    ASSERT_TRUE(l->_busy);
    const double x = l->_elo->position().x;
    // Elo may not stand in the ditch or within 100 of either edge while he sprays.
    EXPECT_FALSE(x > Level13::GRABEN_1.first - 100 && x < Level13::GRABEN_1.second + 100) << x;
    gespraech(*l);
    EXPECT_TRUE(l->_pflanzen[2].gewachsen);
    EXPECT_TRUE(l->_pflanzen[3].gewachsen);
}

class Level13Bild : public level_test::LevelBild<Level13> {
  protected:
    Level13Bild() : LevelBild("scenes/level13", "level13") {}
};

TEST_F(Level13Bild, HoleSignsRockAndBridge) {
    // She is never moved by hand in this test, so the places have to come in the order of the way.
    // _busy also holds during the sprayings; the position and the time tie this picture to the
    // digging.
    bild_bei(
        "graben", [&] { return level_->_busy && x() > 790 && level_->_time > 4; }, 90);
    bild_bei(
        "voll", [&] { return level_->_loch_voll; }, 20);
    bild_bei(
        "seerosen", [&] { return level_->_pflanzen[1].gewachsen; }, 40);
    bild_bei(
        "schilf", [&] { return level_->_pflanzen[3].gewachsen; }, 40);
    bild_bei("fels", [&] { return x() > 3300; });
    bild_bei(
        "ranke", [&] { return level_->_pflanzen[4].gewachsen; }, 40);
    bild_bei(
        "ende", [&] { return level_->_endkarte_bereit; }, 10);
}

}  // namespace
