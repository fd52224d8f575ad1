// Level 19: its rules as tables and the level drawn at its main places.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/polygon.h"
#include "scripts/level19.h"
#include "scripts/wimsel.h"
#include "tests/game/level_bild.h"

using engine::Vec2;

namespace {

using S = Level19::Schritt;

TEST(Level19Regeln, StoryStepsByPlaceClayAndHint) {
    struct Case {
        double x;
        bool am_boden;
        int lehm;
        double warte;
        bool bach, pfuetze;
        S schritt;
    };
    // A step needs her on the ground at its place: 2300 starts the stream step, while 2650 is
    // already past it although it has not run. The clearing begins between 4260 and 4300. The
    // remaining wait holds back just the hint: 3.5 silences it with two pieces of clay, but 5 does
    // not delay the puddle with three.
    const Case cases[] = {
        {2300, true, 0, 0, false, false, S::Bach},
        {2300, false, 0, 0, false, false, S::Nichts},
        {2300, true, 0, 0, true, false, S::Nichts},
        {2650, true, 0, 0, false, false, S::Nichts},
        // At the clearing with too little clay: the hint, at most every 8 s.
        {4300, true, 1, 0, true, false, S::Hinweis},
        {4300, true, 2, 3.5, true, false, S::Nichts},
        {4300, false, 2, 0, true, false, S::Nichts},
        {4260, true, 2, 0, true, false, S::Nichts},
        // With all three the puddle is built, once.
        {4300, true, 3, 5, true, false, S::Pfuetze},
        {4300, true, 3, 0, true, true, S::Nichts},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Level19::_story_schritt(c.x, c.am_boden, c.lehm, c.warte, c.bach, c.pfuetze),
                  c.schritt)
            << c.x << " " << c.lehm;
}

TEST(Level19Regeln, ClayIsTakenWithinReachOfItsRestPoint) {
    const Level19::Lehm lehm{.ort = {2800, 586}};
    // The reach is a circle with a radius of 70, the rim excluded: 69 to the side is taken, 70 is
    // not. 50 across and 54 down are each within 70, yet together make about 73.6, so that point
    // fails.
    const std::pair<Vec2, bool> cases[] = {
        {{2800, 586}, true}, {{2869, 586}, true}, {{2870, 586}, false},
        {{2800, 520}, true}, {{2800, 655}, true}, {{2850, 640}, false},
    };
    for (auto [mitte, nimmt] : cases)
        EXPECT_EQ(Level19::_lehm_nimmt(lehm, mitte), nimmt) << mitte.x << "," << mitte.y;
    Level19::Lehm schon = lehm;
    schon.gefunden = true;
    EXPECT_FALSE(Level19::_lehm_nimmt(schon, lehm.ort));
}

TEST(Level19Regeln, TheDiaryFindsItsOwnPageTable) {
    std::optional<std::span<const SeitenZeile>> seiten =
        LevelTabellen::seiten("Level19", "PAGES_HEIM");
    ASSERT_TRUE(seiten);
    EXPECT_EQ(seiten->size(), 4u);
    EXPECT_EQ((*seiten)[0].x, 1350);
}

class Level19Bild : public level_test::LevelBild<Level19> {
  protected:
    Level19Bild() : LevelBild("scenes/level19", "level19") {}
};

// One run of the bot passes through all the moments, so they must stand in the order of the
// course. A missed moment ends just its own bild_bei call; the next ones are still tried.
TEST_F(Level19Bild, LandingStreamPuddleNestAndEnd) {
    bild_bei(
        "landung", [&] { return !level_->_busy; }, 10, 2400);
    bild_bei(
        "bach", [&] { return x() > 2780; }, 0, 2400);
    bild_bei(
        "pfuetze", [&] { return level_->_flags.contains("pfuetze"); }, 200, 3000);
    // The nest pointer is tested first, since the condition is asked from the first frame on.
    bild_bei(
        "nest", [&] { return level_->_nester[1] && level_->_nester[1]->modulate().a > 0.9f; }, 0,
        6000);
    bild_bei(
        "ende", [&] { return level_->_endkarte_bereit; }, 10, 6000);
    EXPECT_EQ(level_->_lehm_zahl, 3);
}

}  // namespace
