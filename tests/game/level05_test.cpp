// Level 05: its rules as tables, the rubble plates played headless, and the level drawn at its
// main places.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/io/json.h"
#include "engine/physics/physics_body.h"
#include "engine/render/sprite.h"
#include "scripts/figur.h"
#include "scripts/level05.h"
#include "tests/game/level_bild.h"
#include "tests/game/level_fixture.h"

using engine::Vec2;

namespace {

TEST(Level05Regeln, BridgeSagsOnlyBetweenItsFlatEnds) {
    // The sag is half a sine wave of 16 px between 2940 and 3460. At 3070 a quarter of the 520 px
    // is behind her: 600 + 16 * sin(45°) = 611.31; the middle at 3200 has the full 616.
    const std::pair<double, double> cases[] = {{2870, 600}, {2940, 600},
                                               {3200, 616}, {3460, 600},
                                               {3530, 600}, {3070, 600 + 16 * 0.70710678}};
    for (auto [x, y] : cases) EXPECT_NEAR(Level05::_bruecke_y(x), y, 1e-6) << x;
}

TEST(Level05Regeln, PassBackdropFadesInBetweenItsMarks) {
    // A smooth step from 2600 to 3800. At 2900 t = 300 / 1200 = 0.25, and 3t² - 2t³ = 0.1875 -
    // 0.03125 = 0.15625.
    const std::pair<double, double> cases[] = {{0, 0},      {2600, 0}, {2900, 0.15625},
                                               {3200, 0.5}, {3800, 1}, {6000, 1}};
    for (auto [x, a] : cases) EXPECT_NEAR(Level05::_blende(x), a, 1e-9) << x;
}

TEST(Level05Regeln, RockBandPictureFromThePassElseThePastureElseNone) {
    const engine::Json pass = engine::Json::parse(
        R"({"band_kurz": {"oben": 30}, "band_schnee": {"oben": 40}, "geroell": {"oben": 30}})");
    // The pasture has only the broad rock, so a narrow band that finds nothing on the pass ends
    // without a picture, while a wide one still gets "fels_breit".
    const engine::Json alm = engine::Json::parse(R"({"fels_breit": {"oben": 12}})");
    const engine::Json leer = engine::Json::parse("{}");
    struct Case {
        const engine::Json* pass;
        double width;
        bool schnee;
        const char* art;
        const char* ordner;  // null: a plain ledge
        const char* name;
    };
    // A named art wins over the width: 150 px gives "band_kurz" without one and "geroell" with it.
    // Snow picks "band_schnee" at 230 px, but falls back to the same pasture rock when the pass
    // table is empty.
    const Case cases[] = {
        {&pass, 150, false, "", "assets/pass/", "band_kurz"},
        {&pass, 230, true, "", "assets/pass/", "band_schnee"},
        {&pass, 150, false, "geroell", "assets/pass/", "geroell"},
        {&pass, 200, false, "", "assets/alm/", "fels_breit"},  // no "band_lang" on the pass
        {&leer, 150, false, "", nullptr, ""},                  // no "fels_klein" either
        {&leer, 230, true, "", "assets/alm/", "fels_breit"},
    };
    for (const Case& c : cases) {
        auto bild = Level05::_stein_bild(*c.pass, alm, c.width, c.schnee, c.art);
        // Past this line a filled result means that c.ordner is not null, which the text
        // comparison below relies on.
        ASSERT_EQ(bild.has_value(), c.ordner != nullptr) << c.width << c.art;
        if (!bild) continue;
        EXPECT_EQ(bild->ordner, c.ordner);
        EXPECT_EQ(bild->name, c.name);
    }
}

class Level05Spiel : public level_test::LevelTest {
  protected:
    Level05* baue_level(std::vector<std::string> args = {}) {
        starte(std::move(args));
        auto* l = static_cast<Level05*>(
            tree().set_scene_now(std::make_unique<Level05>(), "scenes/level05"));
        bild(40);  // into the introduction's first line, which waits for a key
        return l;
    }
    Wimsel& frei(Level05& l, Vec2 wo) {
        l._wimsel->frozen = false;
        l._wimsel->set_position(wo);
        l._wimsel->velocity = {};
        return *l._wimsel;
    }
    static bool fest(const Level05::Platte& p) {
        // A plate counts as solid only with a body, a first shape and that shape enabled; a
        // missing body or shape reads as not solid instead of crashing the test.
        const engine::StaticBody* b = p.koerper.get();
        return b && b->shape(0) && b->shape(0)->is_enabled();
    }
};

TEST_F(Level05Spiel, BuildsTheCourseWithItsOwnTables) {
    Level05* l = baue_level();
    ASSERT_EQ(l->_platten.size(), 4u);
    for (const Level05::Platte& p : l->_platten) {
        EXPECT_TRUE(p.sprite);
        EXPECT_TRUE(fest(p));
    }
    ASSERT_EQ(l->_hills.size(), 1u);
    EXPECT_EQ(l->_hills[0].form.name, "schneewall");
    EXPECT_EQ(l->_hills[0].next_max, 5030);
    EXPECT_EQ(l->_pages.size(), 5u);
    EXPECT_EQ(l->_samen.size(), 8u);
    EXPECT_EQ(l->_lanterns.size(), 5u);
    ASSERT_EQ(l->_aufwinde.size(), 1u);
    EXPECT_EQ(l->_aufwinde[0].oben, 110);
    EXPECT_NE(l->_feder, nullptr);
    EXPECT_FALSE(l->_bach_kreuzen);
    // This is the limit at the start of the level. A test that sets Murmi down further on has to
    // move it along with him.
    EXPECT_EQ(l->_murmi_max, 1540);
}

TEST_F(Level05Spiel, ALoosePlateSheOnlyTouchesFallsAndComesBack) {
    for (const char* stufe : {"leicht", "schwer"}) {
        // Each difficulty starts a new run with a new level, so plates and pointers from the pass
        // before must not be used again.
        Level05* l = baue_level({std::string("--stufe=") + stufe});
        const int faellt = std::string(stufe) == "schwer" ? 36 : 60;  // frames of 1/60 s
        // In this course plates 1 and 3 are loose and plate 0 is firm; the checks below depend on
        // that order.
        Level05::Platte& locker = l->_platten[1];
        Level05::Platte& fest_platte = l->_platten[0];
        Wimsel& w = frei(*l, {locker.x, Level05::PLATTE_Y});
        // One frame is enough for the contact that starts the plate's clock, and it counts towards
        // the delay measured below.
        bild(1);
        ASSERT_TRUE(w.is_on_floor()) << stufe;
        w.set_position({locker.x - 600, 600});  // she steps off at once
        // With the frame above, this stops 3 frames before the fall is due and the next step ends
        // 3 after it: 57 and 63 for "leicht", 33 and 39 for "schwer".
        bild(faellt - 4);
        EXPECT_TRUE(fest(locker)) << stufe;
        bild(6);
        EXPECT_FALSE(fest(locker)) << stufe;
        // The whistle now wobbles only the loose plate still in place.
        l->_run_story([l] { return l->_pfeifen(); });
        // The fallen plate gives no sign although it is a loose one, because it is out of place at
        // this moment.
        EXPECT_EQ(locker.zeigen, 0) << stufe;
        EXPECT_GT(l->_platten[3].zeigen, 2) << stufe;
        EXPECT_EQ(fest_platte.zeigen, 0) << stufe;
        // Back and solid about 3.8 s after the fall: 3 s away, 0.8 s rising.
        bild(3 * 60 + 30);
        // About 213 frames after the fall: the 180 frames away are over, but the rise ends only at
        // 228, so the plate is on its way and does not carry yet.
        EXPECT_FALSE(fest(locker)) << stufe;
        EXPECT_TRUE(locker.kommt) << stufe;
        // This brings the count to about 243, past the end of the rise.
        bild(30);
        EXPECT_TRUE(fest(locker)) << stufe;
        // An exact comparison, so no remainder of the wobble or the rise may stay in the picture's
        // position.
        EXPECT_EQ(locker.sprite->position(), locker.heim) << stufe;
        // A firm plate never falls.
        frei(*l, {fest_platte.x, Level05::PLATTE_Y});
        // Twice the longer delay of 60 frames, with her standing on the plate all the time.
        bild(120);
        EXPECT_TRUE(fest(fest_platte)) << stufe;
        EXPECT_LT(fest_platte.uhr, 0) << stufe;
    }
}

TEST_F(Level05Spiel, SheCanStandOnTheIbexsBack) {
    Level05* l = baue_level();
    ASSERT_NE(l->_steinbock, nullptr);
    // Set down 32 px above the back, she falls and has to come to rest at y 52.
    Wimsel& w = frei(*l, {5870, 20});
    bild(60);
    EXPECT_TRUE(w.is_on_floor());
    EXPECT_NEAR(w.position().y, 52, 1);
    // It idles through its pictures and back to rest.
    std::set<std::string> gezeigt;
    // Twelve seconds, looked at frame by frame, so that a picture shown only briefly is not
    // missed.
    for (int i = 0; i < 60 * 12; ++i) {
        bild();
        gezeigt.insert(l->_steinbock->name());
    }
    EXPECT_TRUE(gezeigt.contains("ruhe"));
    // Either idle picture will do; the test does not depend on which one comes up.
    EXPECT_TRUE(gezeigt.contains("blinzeln") || gezeigt.contains("kau"));
}

class Level05Bild : public level_test::LevelBild<Level05> {
  protected:
    Level05Bild() : LevelBild("scenes/level05", "level05") {}
};

TEST_F(Level05Bild, WhistleAndBridge) {
    bild_bei(
        "start", [] { return true; }, 40);
    bild_bei("pfiff", [&] { return x() > 1600; });
    bild_bei(
        "bruecke", [&] { return x() > 3150; }, 0, 2400);
}

TEST_F(Level05Bild, SnowWallUpdraftAndPass) {
    // As the bridge leaves it: Murmi waits before the snow wall.
    Level05& l = *level_;
    // The story rows of the skipped way are marked as done, so that they do not start when she is
    // set down beyond their places.
    for (const char* key : {"pfiff_erklaert", "kluft_1", "bruecke", "bruecke_geschafft", "wall"})
        l._flags.insert(key);
    l._murmi->set_position({3600, 600});
    l._murmi_min = 2350;
    // The level starts with an upper limit of 1540, which would leave Murmi at 3600 outside his
    // range, so position and both limits are set together.
    l._murmi_max = Level05::WALL_X - 60;
    hin({3650, 600});
    bild_bei(
        "wand", [&] { return l._hills[0].state == "graben" && x() > 4000; }, 0, 3600);
    // Both conditions are needed: the wall has to be finished and Murmi released before the run
    // goes on behind it.
    bild_bei(
        "offen", [&] { return l._murmi_free && l._hills[0].state == "fertig"; }, 0, 1200);
    hin({4900, 600});
    // The height has to be asked for as well, since walking past x 5100 on the ground would not
    // show the updraft carrying her.
    bild_bei(
        "aufwind", [&] { return x() > 5100 && l._wimsel->position().y < 300; }, 0, 1200);
    bild_bei(
        "ende", [&] { return l._endkarte_bereit; }, 10, 1800);
    // The level has five pages; starting at 3650 leaves the other three uncollected.
    EXPECT_EQ(l.pages_found, 2);  // the two on the pass
}

}  // namespace
