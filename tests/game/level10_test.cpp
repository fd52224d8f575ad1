// Level 10: its rules as tables, the quicksand and Fenni's stones played headless, and the
// level drawn at its main places.

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collision_shape.h"
#include "engine/physics/physics_body.h"
#include "scripts/fenni.h"
#include "scripts/level10.h"
#include "tests/game/level_bild.h"
#include "tests/game/level_fixture.h"

using engine::Vec2;

namespace {

TEST(Level10Regeln, StonesSpreadEvenlyOverTheirField) {
    const double want[][3] = {{1186.67, 1373.33, 0}, {2480, 2660, 2840}, {4010, 4220, 4430}};
    for (size_t i = 0; i < Level10::FELDER.size(); ++i)
        for (int k = 0; k < Level10::FELDER[i].steine; ++k)
            EXPECT_NEAR(Level10::_stein_x(Level10::FELDER[i], k), want[i][k], 0.01) << i << k;
}

TEST(Level10Regeln, OnAFieldOnlyStandingInItsSand) {
    struct Case {
        bool am_boden;
        Vec2 fuesse;
        bool drauf;
    };
    const Case cases[] = {
        {true, {1001, 600}, true},   {true, {1000, 600}, false},
        {true, {1559, 640}, true},   {true, {1560, 600}, false},
        {false, {1200, 600}, false}, {true, {1186, 583}, false},  // on a revealed stone
    };
    for (const Case& c : cases)
        EXPECT_EQ(Level10::_auf_feld(1000, 1560, c.am_boden, c.fuesse), c.drauf) << c.fuesse.x;
}

TEST(Level10Regeln, SinkingAndRising) {
    const double d = 0.5;
    EXPECT_DOUBLE_EQ(Level10::_sinken(0, true, false, d), 14);
    EXPECT_DOUBLE_EQ(Level10::_sinken(30, true, true, d), 30);  // frozen: neither way
    EXPECT_DOUBLE_EQ(Level10::_sinken(30, false, false, d), 0);
    EXPECT_DOUBLE_EQ(Level10::_sinken(50, false, true, d), 10);
    // Standing still she is thrown back after 2.5 s; at her stuck speed the shortest field
    // takes far longer than that to cross.
    double tiefe = 0;
    int schritte = 0;
    while (tiefe <= Level10::SINKTIEFE) {
        tiefe = Level10::_sinken(tiefe, true, false, 1.0 / 60);
        ++schritte;
    }
    EXPECT_NEAR(schritte, 150, 1);
    EXPECT_GT(560 / (Wimsel::RUN_SPEED * 0.38), 2.5 * 2);
}

TEST(Level10Regeln, TheDiaryFindsThePageTable) {
    auto seiten = LevelTabellen::seiten("Level10", "SEITEN");
    ASSERT_TRUE(seiten);
    EXPECT_EQ(seiten->size(), 5u);
    ASSERT_NE(LevelTabellen::zur_szene("scenes/level10"), nullptr);
}

// The level played headless, from the end of its opening on.
class Level10Spiel : public level_test::LevelTest {
  protected:
    Level10* spielbereit() {
        auto* l = static_cast<Level10*>(
            tree().set_scene_now(std::make_unique<Level10>(), "scenes/level10"));
        for (int i = 0; i < 1200 && !l->_flags.contains("fenni_da"); ++i) {
            bild();
            if (!im_dialog(*l).empty()) weiter();
        }
        bestaetigen(*l);
        return l;
    }
    void bestaetigen(Level& l) {
        for (int i = 0; i < 1200 && (l._busy || l._wimsel->frozen); ++i) {
            bild();
            if (!im_dialog(l).empty()) weiter();
        }
    }
    Wimsel& hin(Level10& l, Vec2 wo) {
        l._wimsel->set_position(wo);
        l._wimsel->velocity = {};
        return *l._wimsel;
    }
};

TEST_F(Level10Spiel, StandingInTheQuicksandSheSinksAndIsThrownBack) {
    Level10* l = spielbereit();  // the meeting with Fenni follows the opening at once
    ASSERT_TRUE(l->_flags.contains("fenni_da"));
    Wimsel& w = hin(*l, {1290, 600});
    bild(60);
    EXPECT_TRUE(w.steckt);
    EXPECT_NEAR(l->_felder[0].tiefe, 28, 1.0);
    EXPECT_NEAR(w.position().y, 628, 1.5) << "she sinks with the floor";
    bild(100);
    EXPECT_LT(w.position().x, 1000);
    EXPECT_FALSE(w.steckt);
    EXPECT_TRUE(l->_flags.contains("eingesunken"));
}

TEST_F(Level10Spiel, FenniRevealsTheFieldsInOrderAndTheirPlatesCarry) {
    Level10* l = spielbereit();
    // The second call sign does nothing before the first field is revealed.
    hin(*l, {l->_felder[1].ruf, 600});
    bild(10);
    EXPECT_FALSE(l->_busy);
    EXPECT_FALSE(l->_felder[1].offen);
    const engine::CollisionShape* platte = l->_felder[0].steine[0].platte->shape(0);
    EXPECT_FALSE(platte->is_enabled());

    hin(*l, {l->_felder[0].ruf, 600});
    bild(2);
    EXPECT_TRUE(l->_busy);
    bestaetigen(*l);
    EXPECT_TRUE(l->_felder[0].offen);
    EXPECT_EQ(l->_naechstes_feld, 1u);
    for (const Level10::Stein& s : l->_felder[0].steine)
        EXPECT_TRUE(s.platte->shape(0)->is_enabled());
    // A revealed stone carries her above the sand.
    Wimsel& w = hin(*l, {l->_felder[0].steine[1].x, 560});
    bild(60);
    EXPECT_TRUE(w.is_on_floor());
    EXPECT_NEAR(w.position().y, Level10::STEINOBEN, 0.5);
    EXPECT_FALSE(w.steckt);
    // Listening again at the first sign starts nothing.
    hin(*l, {l->_felder[0].ruf, 600});
    bild(5);
    EXPECT_FALSE(l->_busy);
}

// The level drawn as the player sees it, at its main places.
class Level10Bild : public level_test::LevelBild<Level10> {
  protected:
    Level10Bild() : LevelBild("scenes/level10", "level10") {}
};

TEST_F(Level10Bild, CampFenniQuicksandAndStones) {
    bild_bei(
        "lager", [&] { return level_->_time > 0.3; }, 0);
    bild_bei(
        "fenni", [&] { return level_->_flags.contains("fenni_da"); }, 10);
    bild_bei(
        "steine", [&] { return level_->_naechstes_feld == 1; }, 10);
    hin({2100, 600});
    bild_bei(
        "einsinken", [&] { return x() > 2330; }, 50);
    hin({4700, 600});
    bild_bei(
        "ende", [&] { return level_->_endkarte_bereit; }, 10);
}

}  // namespace
