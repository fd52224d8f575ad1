// Level 17: the parachutes and the young turtles as tables, the swallow following her in the
// built level, and the level drawn at its main places.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/sprite.h"
#include "scripts/level17.h"
#include "scripts/wimsel.h"
#include "tests/game/level_bild.h"
#include "tests/game/level_fixture.h"

using engine::Vec2;

namespace {

TEST(Level17Regeln, YoungTurtlesWanderAboutTheirPlaceAndTurnAtTheEnds) {
    // The phase is zeit * 0.5 + 2 * i, so a full swing takes 4 pi seconds. For turtle 0, pi gives
    // sin(pi / 2) = 1 and x = 3500 + 60, and 3 pi gives -1 and x = 3500 - 60. Turtle 1 has its
    // middle 140 px further on and starts at phase 2, already walking left because cos(2) is
    // negative.
    const double t0 = 0, t_rechts = std::numbers::pi, t_links = 3 * std::numbers::pi;
    struct Case {
        int i;
        double zeit, x;
        bool rechts;
    };
    const Case cases[] = {
        {0, t0, 3500, true},         // in the middle, walking right
        {0, t_rechts, 3560, false},  // at its right end it turns
        {0, t_links, 3440, true},    // at its left end it turns back
        {1, 0, 3640 + std::sin(2.0) * 60, std::cos(2.0) > 0},
    };
    for (const Case& c : cases) {
        auto [x, rechts] = Level17::_kleine_ort(c.i, c.zeit);
        EXPECT_NEAR(x, c.x, 1e-9) << c.i << " " << c.zeit;
        // The direction is the sign of the cosine. At a turning point that is zero but for
        // rounding, so its sign means nothing there and only the place is compared.
        if (std::abs(std::cos(c.zeit * 0.5 + 2 * c.i)) > 1e-6) {
            EXPECT_EQ(rechts, c.rechts);
        }
    }
}

class Level17Lauf : public level_test::LevelTest {
  protected:
    // Starts afresh and builds the level anew. The tree owns the level, so a pointer from an
    // earlier call must not be used after the next one.
    Level17* baue17() {
        starte();
        return static_cast<Level17*>(
            tree().set_scene_now(std::make_unique<Level17>(), "scenes/level17"));
    }
};

TEST_F(Level17Lauf, AParachuteIsTakenWithin75PxOfThePointAboveIt) {
    struct Case {
        const char* was;
        Vec2 mitte;
        int zahl;
    };
    // The kelp parachute at (900, 600): its point 20 px above it is (900, 580).
    const Case cases[] = {
        {"beside it", {900 + 76, 580}, 0},
        {"just out of reach above", {900, 580 - 76}, 0},
        {"within reach", {900 + 74, 580}, 1},
    };
    for (const Case& c : cases) {
        // A taken parachute stays taken, so every case needs its own level.
        Level17* l = baue17();
        // The check is called directly with a point, with no frame in between, so neither her
        // movement nor the swallow can disturb the distances of 76 and 74 px.
        l->_schirme_pruefen(c.mitte);
        EXPECT_EQ(l->_schirm_zahl, c.zahl) << c.was;
        EXPECT_EQ(l->_schirme[0].genommen, c.zahl == 1) << c.was;
        l->_schirme_pruefen(c.mitte);
        EXPECT_EQ(l->_schirm_zahl, c.zahl) << c.was << ": taken only once";
    }
}

TEST_F(Level17Lauf, TheFoundSwallowFollowsBehindAndAboveHer) {
    Level17* l = baue17();
    // Setting the flag skips the scene in which the swallow is found; only the following is
    // tested.
    l->_vogel_folgt = true;
    for (double blick : {1.0, -1.0}) {
        l->_wimsel->face(blick);
        // The swallow needs time to fly to its new side after she turns; 240 frames are four
        // seconds at 60 a second.
        for (int i = 0; i < 240; ++i) bild();
        const Vec2 abstand = l->_vogel->position() - l->_wimsel->position();
        // Behind means against her view: 70 px to the left when she looks right, 70 px to the
        // right when she looks left. A negative scale in x mirrors the bird to match.
        EXPECT_NEAR(abstand.x, -70 * blick, 3) << blick;
        EXPECT_NEAR(abstand.y, -120, 12) << blick;
        EXPECT_EQ(l->_vogel->scale().x < 0, blick < 0) << blick;
    }
}

class Level17Bild : public level_test::LevelBild<Level17> {
  protected:
    Level17Bild() : LevelBild("scenes/level17", "level17") {}
};

TEST_F(Level17Bild, BeachAfterTheStorm) {
    bild_bei(
        "start", [&] { return !level_->_busy; }, 20, 3000);
    hin({1250, 600});
    bild_bei(
        "tang", [&] { return true; }, 30);
    hin({3450, 600});
    bild_bei(
        "familie", [&] { return true; }, 30);
    bild_bei(
        "vogel", [&] { return level_->_vogel_folgt; }, 60, 3000);
    // From here on nothing moves her by hand any more: the goal must be reached in play, and the
    // end card follows it.
    bild_bei(
        "ziel", [&] { return level_->finished; }, 400, 6000);
    bild_bei(
        "ende", [&] { return level_->_endkarte_bereit; }, 10, 3000);
}

}  // namespace
