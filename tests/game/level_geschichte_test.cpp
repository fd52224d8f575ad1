#include <gtest/gtest.h>

#include "scripts/herzen.h"
#include "tests/game/level_fixture.h"

using engine::Vec2;
using level_test::BauLevel;

namespace {

class LevelGeschichte : public level_test::LevelTest {
  protected:
    // Drops her below the fall line; the next frame catches the fall.
    void fallen(Level& l) {
        l._wimsel->set_position({l._wimsel->position().x, 900});
        bild();
    }
};

}  // namespace

TEST_F(LevelGeschichte, FallsCostHeartsOnlyOnSchwer) {
    starte({"--stufe=schwer"});
    BauLevel* l = mit_wimsel({500, 600});
    bild(10);
    fallen(*l);
    EXPECT_EQ(l->_wimsel->position(), (Vec2{500, 600}));
    EXPECT_EQ(l->_leben, 2);
    EXPECT_EQ(l->_herzen->anzahl(), 2);
    EXPECT_DOUBLE_EQ(l->_unverwundbar, 1.6);
    fallen(*l);
    EXPECT_EQ(l->_leben, 1);
    // Once finished a fall still respawns her but costs nothing.
    l->finished = true;
    fallen(*l);
    EXPECT_EQ(l->_leben, 1);
    EXPECT_EQ(l->_wimsel->position(), (Vec2{500, 600}));

    starte();
    l = mit_wimsel({500, 600});
    fallen(*l);
    fallen(*l);
    EXPECT_EQ(l->_wimsel->position(), (Vec2{500, 600}));
    EXPECT_EQ(l->_leben, 3);
    EXPECT_EQ(l->_herzen, nullptr);
}

TEST_F(LevelGeschichte, GraceTimeBlinks) {
    starte({"--stufe=schwer"});
    BauLevel* l = mit_wimsel({500, 600});
    l->_herz_weg();
    struct Case {
        double delta;
        bool an;
        float alpha;
    };
    // From 1.6: tenths left 15 (odd), 14 (even), ...; at the end she is whole again.
    const Case cases[] = {{0.05, true, 1.0f}, {0.1, true, 0.45f}, {0.1, true, 1.0f},
                          {0.9, true, 0.45f}, {0.5, false, 1.0f}, {0.1, false, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(l->_unverwundbar_zaehlen(c.delta), c.an) << l->_unverwundbar;
        EXPECT_FLOAT_EQ(l->_wimsel->modulate().a, c.alpha) << l->_unverwundbar;
    }
    EXPECT_EQ(l->_unverwundbar, 0.0);
}

TEST_F(LevelGeschichte, AHitPushesHerAway) {
    starte({"--stufe=schwer"});
    const std::pair<double, double> cases[] = {{-5, -1}, {-1, -1}, {0, -1}, {1, -1}, {5, 1}};
    for (auto [abstand, richtung] : cases) {
        BauLevel* l = mit_wimsel({500, 600});
        l->_getroffen(500 - abstand);
        EXPECT_EQ(l->_wimsel->velocity, (Vec2{richtung * 300, -320})) << abstand;
        EXPECT_EQ(l->_leben, 2) << abstand;
    }
}

TEST_F(LevelGeschichte, OnTheGroundNear) {
    BauLevel* l = mit_wimsel({1000, 600}, [](BauLevel& b) { b._box(1900, 400, 2100, 500); });
    bild(30);
    struct Case {
        double x, reach;
        bool nah;
    };
    const Case cases[] = {
        {1000, 1, true}, {1100, 101, true}, {1100, 100, false}, {900, 100.5, true}};
    for (const Case& c : cases) EXPECT_EQ(l->_on_ground_near(c.x, c.reach), c.nah) << c.x;
    l->_wimsel->set_position({2000, 400});  // on the block, not the ground
    bild(30);
    EXPECT_TRUE(l->_wimsel->is_on_floor());
    EXPECT_FALSE(l->_on_ground_near(2000, 500));
    l->_wimsel->set_position({1000, 300});  // in the air
    bild();
    EXPECT_FALSE(l->_on_ground_near(1000, 500));
}
