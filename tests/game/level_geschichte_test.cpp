/*
 * Plays short scenes in small levels and checks what falls, hits, talks and finds do to her
 * hearts, her freedom to move and the dialog box. Hearts are lost when the run was started with
 * --stufe=schwer; losing the last of three leads to a talk and a newly built level. starte
 * replaces the whole tree, so it comes before the level is built, and level pointers from an
 * earlier run end with it. Time passes through bild and weiter, which makes waits a matter of
 * counted frames.
 */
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
    // The full 1.6 is still there, so the frame that catches the fall does not count the grace
    // time down.
    EXPECT_DOUBLE_EQ(l->_unverwundbar, 1.6);
    // This fall comes within the grace time and still costs a heart: the grace time does not cover
    // falls.
    fallen(*l);
    EXPECT_EQ(l->_leben, 1);
    // Once finished a fall still respawns her but costs nothing.
    l->finished = true;
    fallen(*l);
    EXPECT_EQ(l->_leben, 1);
    EXPECT_EQ(l->_wimsel->position(), (Vec2{500, 600}));

    // Without the argument, hearts stay at 3 and no heart display is made, so _herzen is null.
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
    // Called directly, this starts the grace time without a frame running, so the deltas below are
    // the only time that passes.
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
    // The step of 0.5 took more than the 0.45 left; the rest is cut off at exactly 0 instead of
    // going negative.
    EXPECT_EQ(l->_unverwundbar, 0.0);
}

TEST_F(LevelGeschichte, AHitPushesHerAway) {
    starte({"--stufe=schwer"});
    // The first number is her x minus that of the source: -5 puts the source at 505 and sends her
    // left. Up to a distance of 1 she also goes left, so a hit from her very spot still has a
    // direction.
    const std::pair<double, double> cases[] = {{-5, -1}, {-1, -1}, {0, -1}, {1, -1}, {5, 1}};
    for (auto [abstand, richtung] : cases) {
        // Each case needs a level of its own, because every hit takes a heart and the expected
        // count is 2 each time.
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
    // She stands at 1000. The distance must be less than the reach: 100 away passes with 101 but
    // not with 100.
    const Case cases[] = {
        {1000, 1, true}, {1100, 101, true}, {1100, 100, false}, {900, 100.5, true}};
    for (const Case& c : cases) EXPECT_EQ(l->_on_ground_near(c.x, c.reach), c.nah) << c.x;
    // The block's top is at 400. Standing there counts as being on a floor, but not as being on
    // the ground at 600, even at distance 0.
    l->_wimsel->set_position({2000, 400});  // on the block, not the ground
    bild(30);
    EXPECT_TRUE(l->_wimsel->is_on_floor());
    EXPECT_FALSE(l->_on_ground_near(2000, 500));
    l->_wimsel->set_position({1000, 300});  // in the air
    bild();
    EXPECT_FALSE(l->_on_ground_near(1000, 500));
}

TEST_F(LevelGeschichte, TalkFreezesHerChatterDoesNot) {
    BauLevel* l = mit_wimsel();
    // The talk runs up to its first wait within this call, so she is frozen and the first line is
    // visible before any frame has passed.
    engine::Task<> gespraech = l->_talk({{"Pips", "Eins"}, {"Wimsel", "Zwei"}});
    EXPECT_TRUE(l->_wimsel->frozen);
    EXPECT_EQ(im_dialog(*l)[1], "Eins");
    weiter();
    EXPECT_EQ(im_dialog(*l)[1], "Zwei");
    EXPECT_TRUE(l->_wimsel->frozen);
    weiter();
    bild(10);
    EXPECT_TRUE(gespraech.done());
    EXPECT_FALSE(l->_wimsel->frozen);

    engine::Task<> plausch = l->_plaudern({{"Pips", "Schau mal!"}});
    EXPECT_FALSE(l->_wimsel->frozen);
    EXPECT_EQ(im_dialog(*l), (std::vector<std::string>{"Pips", "Schau mal!"}));
    // Chatter ends by itself with time; no key press is sent here.
    bild(60 * 3);
    EXPECT_TRUE(plausch.done());

    // After the closing step has set `finished`, she stays frozen for the end card.
    l->finished = true;
    gespraech = l->_talk({{"Pips", "Geschafft!"}});
    weiter();
    bild(10);
    EXPECT_TRUE(gespraech.done());
    EXPECT_TRUE(l->_wimsel->frozen);
}

TEST_F(LevelGeschichte, TipsAndPickupsShowToasts) {
    BauLevel* l = mit_wimsel({500, 600}, [](BauLevel& b) {
        b._props = b.add_child(std::make_unique<engine::Node2D>());
        b._add_page({3000, 300, "Schwalben schlafen im Flug."});
        b._add_samen(0, {3200, 300});
        b._add_samen(1, {3400, 300});
    });
    l->_tipp("Springen: Leertaste");
    bild();
    EXPECT_EQ(im_dialog(*l), (std::vector<std::string>{"Tipp", "Springen: Leertaste"}));
    bild(60 * 4);
    EXPECT_TRUE(im_dialog(*l).empty());

    // The page bobs by up to 5 around its height, with its x as phase. The same formula at the
    // current time gives the point where it is now; the seeds below bob by 4 and faster.
    l->_seiten_pruefen({3000, 300 + std::sin(l->_time * 2.5 + 3000) * 5});
    bild();
    EXPECT_EQ(im_dialog(*l),
              (std::vector<std::string>{"Reisetagebuch", "Schwalben schlafen im Flug."}));
    // The old notice has to run out first, or its text could still be in the box at the next
    // check.
    bild(60 * 4);
    l->_samen_pruefen({3200, 300 + std::sin(l->_time * 3 + 3200) * 4});
    bild();
    EXPECT_EQ(im_dialog(*l),
              (std::vector<std::string>{"Blumensamen",
                                        "Ein Blumensamen! Sammle sie für die Pusteblume."}));
    bild(60 * 4);
    l->_samen_pruefen({3400, 300 + std::sin(l->_time * 3 + 3400) * 4});
    bild();
    EXPECT_EQ(l->samen_hier, 2);
    EXPECT_TRUE(im_dialog(*l).empty()) << "the seed notice comes once per build";

    // Found seeds are kept in Ablauf, which outlives the level. Without clearing them, seed 0
    // would already count as found in the new build.
    ablauf->samen_gefunden.clear();
    l = mit_wimsel({500, 600}, [](BauLevel& b) {
        b._props = b.add_child(std::make_unique<engine::Node2D>());
        b._add_samen(0, {3200, 300});
    });
    l->_samen_pruefen({3200, 300 + std::sin(l->_time * 3 + 3200) * 4});
    bild();
    EXPECT_EQ(im_dialog(*l).at(0), "Blumensamen");
}

TEST_F(LevelGeschichte, NoHeartsLeftMeansATalkAndAFreshLevel) {
    starte({"--stufe=schwer"});
    int gebaut = 0;
    auto bau = [&gebaut](BauLevel& b) {
        ++gebaut;
        b._add_ground(-200, 3000);
        b._figuren_anlegen({500, 600});
        b._bedienung_anlegen();
    };
    // The restart makes the scene anew from its name, so the level is registered here instead of
    // being handed over ready-made.
    tree().registry().add("scenes/testbau", [bau] {
        auto l = std::make_unique<BauLevel>();
        l->bau = bau;
        return l;
    });
    ASSERT_TRUE(tree().change_scene_now("scenes/testbau"));
    auto* l = static_cast<BauLevel*>(tree().current_scene());
    fallen(*l);
    fallen(*l);
    EXPECT_EQ(l->_herzen->anzahl(), 1);
    EXPECT_FALSE(l->_busy);
    fallen(*l);
    EXPECT_EQ(l->_herzen->anzahl(), 0);
    EXPECT_TRUE(l->_busy);
    EXPECT_TRUE(l->_wimsel->frozen);
    ASSERT_EQ(im_dialog(*l).size(), 3u);
    EXPECT_EQ(im_dialog(*l)[0], "Pips");
    weiter();
    EXPECT_EQ(im_dialog(*l)[0], "Wimsel");
    // The second line is still waiting: the rebuild comes after the whole talk, not with the last
    // heart.
    EXPECT_EQ(gebaut, 1);
    weiter();
    bild(10);
    // The restart has replaced the scene, so the new level is fetched from the tree and l is not
    // used again.
    auto* neu = static_cast<BauLevel*>(tree().current_scene());
    EXPECT_EQ(gebaut, 2);
    EXPECT_EQ(neu->_leben, 3);
    EXPECT_EQ(neu->_herzen->anzahl(), 3);
    EXPECT_FALSE(neu->_busy);
}

TEST_F(LevelGeschichte, TheLastHeartLostDuringAStoryStepRestartsWhenItEnds) {
    starte({"--stufe=schwer"});
    BauLevel* l = mit_wimsel();
    engine::Signal<> ende;
    // This step stays open until the signal is emitted, which keeps _busy set during the falls.
    l->_run_story([&]() -> engine::Task<> { co_await ende; });
    EXPECT_TRUE(l->_busy);
    for (int i = 0; i < 3; ++i) fallen(*l);
    EXPECT_EQ(l->_leben, 0);
    EXPECT_TRUE(im_dialog(*l).empty()) << "no second story step while one runs";
    // Another fall with no hearts left must not take the count below 0.
    fallen(*l);
    EXPECT_EQ(l->_leben, 0);
    // Emitting resumes the waiting step within this call. It ends, and the step held back since
    // the third fall takes over before any frame, so _busy is still set on the next line.
    ende.emit();
    EXPECT_TRUE(l->_busy) << "the no-hearts step follows at once";
    bild();
    EXPECT_EQ(im_dialog(*l).at(0), "Pips");
}
