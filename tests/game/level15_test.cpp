// Level 15: its rules as tables, the level played headless (rest clouds, gifts, gulls, the goal)
// and drawn at its main places.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "scripts/dohle.h"
#include "scripts/level15.h"
#include "scripts/schwalbe.h"
#include "tests/game/himmel_fixture.h"
#include "tests/game/level_bild.h"

using engine::Vec2;

namespace {

TEST(Level15Regeln, CloudKindsFollowWidthAndPlace) {
    // Wide clouds are big; the others take turns by int(x / 440) mod 4.
    const char* erwartet[] = {
        "wolke_gross",  "wolke_regenbogen", "wolke_mittel", "wolke_schwer", "wolke_gross",
        "wolke_mittel", "wolke_schwer",     "wolke_mittel", "wolke_gross",  "wolke_mittel",
        "wolke_schwer", "wolke_mittel",     "wolke_gross",  "wolke_mittel", "wolke_schwer",
        "wolke_mittel", "wolke_regenbogen", "wolke_gross"};
    for (size_t i = 0; i < Level15::WOLKEN.size(); ++i) {
        const Level15::Wolke& w = Level15::WOLKEN[i];
        EXPECT_EQ(Level15::_wolken_art(w.x, w.breite), erwartet[i]) << i;
    }
    EXPECT_EQ(Level15::_wolken_art(Level15::ANLEGER.x, Level15::ANLEGER.breite), "wolke_gross");
    EXPECT_EQ(Level15::_wolken_art(1000, 210), "wolke_klein");
    EXPECT_EQ(Level15::_wolken_art(1000, 211), "wolke_mittel");
    EXPECT_EQ(Level15::_wolken_art(1000, 301), "wolke_gross");
}

TEST(Level15Regeln, LandscapesCrossFadeAtTheirBoundaries) {
    struct Case {
        double x;
        double savanne, oase, meer;
    };
    const Case cases[] = {
        {0, 1, 0, 0},  // the level's start shows the savanna fully
        {2800, 1, 0, 0}, {3100, 0.5, 0.5, 0}, {3250, 0.25, 0.75, 0},
        {3400, 0, 1, 0}, {5300, 0, 1, 0},     {5600, 0, 0.5, 0.5},
        {5900, 0, 0, 1}, {8640, 0, 0, 1},  // the sea to the end
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Level15::_ort_alpha(0, c.x), c.savanne, 1e-9) << c.x;
        EXPECT_NEAR(Level15::_ort_alpha(1, c.x), c.oase, 1e-9) << c.x;
        EXPECT_NEAR(Level15::_ort_alpha(2, c.x), c.meer, 1e-9) << c.x;
    }
}

TEST(Level15Regeln, StandingOnARestCloudAndWhereGiftSwallowsFly) {
    const Level15::Wolke w{2160, 450, 380};
    const std::pair<Vec2, bool> stehen[] = {
        {{2160, 450}, true}, {{2349, 452}, true},  {{2350, 450}, false},
        {{1971, 443}, true}, {{2160, 442}, false}, {{2160, 458}, false},
    };
    for (auto [fuesse, steht] : stehen)
        EXPECT_EQ(Level15::_auf_wolke(fuesse, w), steht) << fuesse.x;

    const Vec2 ort{1060, 330};
    EXPECT_EQ(Level15::_geschenk_ziel(ort, {1100, 470}), ort);
    EXPECT_EQ(Level15::_geschenk_ziel(ort, {1209, 470}), ort);
    EXPECT_EQ(Level15::_geschenk_ziel(ort, {1210, 470}), Vec2(1320, 360));

    EXPECT_EQ(Level15::_schwarm_platz(0, {1000, 200}), Vec2(740, 120));
    EXPECT_EQ(Level15::_schwarm_platz(4, {1000, 200}), Vec2(1220, 120));
    EXPECT_EQ(Level15::_schwarm_platz(12, {1000, 200}), Vec2(980, 0));
}

TEST(Level15Regeln, TheDiaryFindsThePagesAndTheGiftsHaveNames) {
    std::optional<std::span<const SeitenZeile>> seiten = LevelTabellen::seiten("Level15", "SEITEN");
    ASSERT_TRUE(seiten);
    EXPECT_EQ(seiten->size(), 5u);
    EXPECT_EQ(LevelTabellen::zur_szene("scenes/level15")->name, "Level15");
    for (const Level15::GeschenkZeile& g : Level15::GESCHENKE)
        EXPECT_NE(Level15::_name_von(g.name), g.name) << g.name;
    EXPECT_EQ(Level15::_name_von("schilf"), "Der Schilfhalm der Giraffe");
}

class Level15Spiel : public level_test::HimmelTest<Level15> {
  protected:
    Level15Spiel() : HimmelTest("scenes/level15", 5) {}
};

TEST_F(Level15Spiel, BuiltWithoutGroundUnderTheParachute) {
    Level15* l = baue_level();
    EXPECT_TRUE(l->_wimsel->schirm);
    // The start cloud is a rest cloud: her checkpoint is its middle.
    EXPECT_EQ(l->_wimsel->checkpoint, Vec2(400, 520));
    EXPECT_EQ(l->_rast_bilder.size(), 5u);
    EXPECT_EQ(l->_orte.size(), 3u);
    EXPECT_EQ(l->_pages.size(), 5u);
    EXPECT_EQ(l->_samen.size(), 7u);
    EXPECT_EQ(l->_aufwinde.size(), 2u);
    EXPECT_EQ(l->_schwarm.size(), 10u);
    EXPECT_TRUE(l->_moewen.empty());
    EXPECT_EQ(l->_schatz_zahl, 4);
    EXPECT_TRUE(l->_wimsel->is_on_floor());
    EXPECT_NEAR(l->_wimsel->position().y, 520, 0.5);
}

TEST_F(Level15Spiel, AFallReturnsHerToTheLastRestCloudSheStoodOn) {
    Level15* l = baue_level();
    Wimsel& w = frei(*l, {600, 900});
    ASSERT_TRUE(bis([&] { return w.position().y < 800; }, 5));
    EXPECT_EQ(w.position(), Vec2(400, 520));
    EXPECT_TRUE(w.schirm);
    // She rests on the cloud, a hair's breadth above its top.

    const Level15::Wolke& vier = Level15::WOLKEN[4];
    frei(*l, {vier.x + 100, vier.top - 30});
    ASSERT_TRUE(bis([&] { return w.checkpoint == Vec2(vier.x, vier.top); }, 120));
    // Back on an earlier rest cloud, that one counts again.
    frei(*l, {Level15::WOLKEN[0].x - 150, 490});
    ASSERT_TRUE(bis([&] { return w.checkpoint == Vec2(400, 520); }, 120));
    frei(*l, {3000, 900});
    bild(2);
    EXPECT_EQ(w.position().x, 400);
    EXPECT_NEAR(w.position().y, 520, 0.1);
    EXPECT_TRUE(w.schirm);
}

TEST_F(Level15Spiel, APassedGiftSwallowFollowsHerUntilSheTouchesIt) {
    Level15* l = baue_level();
    Wimsel& w = frei(*l, {840, 470});
    ASSERT_TRUE(bis([&] { return !l->_geschenke.empty(); }, 5));
    Level15::Geschenk& g = l->_geschenke[0];
    EXPECT_EQ(g.name, "seerose");
    Schwalbe* vogel = g.vogel.get();
    ASSERT_NE(vogel, nullptr);
    EXPECT_EQ(vogel->ziel, Vec2(1060, 330));
    // On the next cloud, past its place: it follows, beside and above her.
    frei(*l, {1280 + 60, 430});
    bild(2);
    EXPECT_EQ(vogel->ziel, w.position() + Vec2(110, -110));
    EXPECT_FALSE(g.da);
    // Going for it faster than she runs, she reaches it.
    ASSERT_TRUE(bis(
        [&] {
            const Vec2 mitte = w.position() + Vec2{0, -44};
            w.set_position(w.position() + (vogel->position() - mitte).normalized() * 5.0);
            w.velocity = {};
            return g.da;
        },
        180));
    EXPECT_EQ(l->_schatz_zahl, 5);
    EXPECT_NE(std::ranges::find(l->_schwarm, engine::Handle<Schwalbe>(vogel)), l->_schwarm.end());
    EXPECT_EQ(vogel->kreis, 60);
}

TEST_F(Level15Spiel, ChatterWaitsForTheChatterBeforeIt) {
    Level15* l = baue_level();
    Wimsel& w = frei(*l, {3060, 300});
    // Dora's gift line, then Pips at the oasis 50 px further, in the next frames: each is shown
    // long enough to be read, one after the other.
    std::map<std::string, int> gezeigt;
    std::vector<std::string> reihe;
    const int start = static_cast<int>(l->_time * 60);
    bis(
        [&] {
            w.set_position({std::min(3120.0, 3060.0 + (l->_time * 60 - start) * 20), 300});
            w.velocity = {};
            std::vector<std::string> text = im_dialog(*l);
            if (text.empty()) return false;
            ++gezeigt[text[0]];
            if (reihe.empty() || reihe.back() != text[0]) reihe.push_back(text[0]);
            return false;
        },
        2400);
    EXPECT_GT(gezeigt["Dora"], 120);
    EXPECT_GT(gezeigt["Pips"], 120);
    auto dora = std::ranges::find(reihe, "Dora");
    EXPECT_NE(std::find(dora, reihe.end(), "Pips"), reihe.end());
}

TEST_F(Level15Spiel, GoalOnlyOnTheLastCloudAndTheCardCountsTheGifts) {
    Level15* l = baue_level();
    Wimsel& w = frei(*l, {7950, 300});
    bild(3);
    EXPECT_FALSE(l->_busy);  // in the air past 7900 nothing happens yet
    ASSERT_TRUE(bis([&] { return l->_busy; }));
    EXPECT_TRUE(w.is_on_floor());
    EXPECT_TRUE(w.frozen);
    // The ship docks at the landing cloud, then the three lines.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(bis([&] { return !im_dialog(*l).empty() && l->_dialog->is_open(); }, 400)) << i;
        if (i == 0) {
            EXPECT_EQ(im_dialog(*l).at(0), "Wimsel");
            EXPECT_NE(im_dialog(*l).at(1).find("4 Reiseschätze"), std::string::npos);
            const double h = l->_schiff->texture()->height() * l->_schiff->scale().y;
            EXPECT_NEAR(l->_schiff->position().x, 8390, 1e-6);
            EXPECT_NEAR(l->_schiff->position().y, 482 - h / 2, 1e-6);
        }
        weiter();
    }
    ASSERT_TRUE(bis([&] { return l->_endkarte_bereit; }, 120));
    EXPECT_TRUE(l->finished);
    EXPECT_NE(endkarte(*l).find("\nReiseschätze: 4 von 8\n"), std::string::npos) << endkarte(*l);
}

TEST_F(Level15Spiel, WithEveryGiftCaughtTheCardCountsEight) {
    Level15* l = baue_level();
    // Past every gift's place: all four swallows come; she catches each where it flies.
    frei(*l, {4700, 300});
    bild();
    ASSERT_EQ(l->_geschenke.size(), 4u);
    for (Level15::Geschenk& g : l->_geschenke) {
        ASSERT_TRUE(bis(
            [&] {
                l->_wimsel->set_position(g.vogel->position() + Vec2{0, 44});
                l->_wimsel->velocity = {};
                return g.da;
            },
            30))
            << g.name;
    }
    EXPECT_EQ(l->_schatz_zahl, 8);
    frei(*l, {7950, 420});
    ASSERT_TRUE(bis([&] { return l->_busy; }));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(bis([&] { return l->_dialog->is_open(); }, 400)) << i;
        weiter();
    }
    ASSERT_TRUE(bis([&] { return l->_endkarte_bereit; }, 120));
    EXPECT_NE(endkarte(*l).find("\nReiseschätze: 8 von 8\n"), std::string::npos) << endkarte(*l);
}

TEST_F(Level15Spiel, GullsOnlyOnHardAndLandingOnOneBouncesHer) {
    starte({"--stufe=schwer"});
    einstellungen->stufe = "schwer";
    Level15* l = baue_level();
    ASSERT_EQ(l->_moewen.size(), 3u);
    Dohle* moewe = l->_moewen[0];
    Wimsel& w = frei(*l, moewe->position() - Vec2{0, 70});
    bool hoch = false;
    ASSERT_TRUE(bis([&] {
        // She keeps falling onto the gull from above.
        w.set_position({moewe->position().x, w.position().y});
        hoch = w.velocity.y <= -420 + 1e-6;
        return hoch || l->_leben < 3;
    }));
    EXPECT_TRUE(hoch);
    EXPECT_EQ(l->_leben, 3);
    EXPECT_TRUE(moewe->ist_weg());
}

class Level15Bild : public level_test::LevelBild<Level15> {
  protected:
    Level15Bild() : LevelBild("scenes/level15", "level15") {}
};

TEST_F(Level15Bild, CloudsGiftsLandscapesAndTheLandingCloud) {
    auto sofort = [] { return true; };
    bild_bei("start", sofort, 60);
    // The bot plays on from each place; the pictures come a little later.
    // The first gift swallow waits at its place as she comes.
    auto gerufen = [&] { return !level_->_geschenke.empty() && level_->_geschenke[0].vogel; };
    bild_bei("geschenk_kommt", gerufen, 0, 600);
    // Flown up to its place already, so the picture needs few frames.
    level_->_geschenke[0].vogel->set_position({1060, 340});
    hin({850, 460});
    bild_bei("geschenk", sofort, 25);
    hin({2470, 560});
    bild_bei("aufwind", sofort, 40);
    hin({3900, 420});
    bild_bei("oase", sofort, 40);
    hin({6000, 560});
    bild_bei("meer", sofort, 50);
    hin({7860, 420});
    bild_bei(
        "ziel", [&] { return level_->_busy && level_->_dialog->is_open(); }, 20, 600);
    bild_bei(
        "ende", [&] { return level_->_endkarte_bereit; }, 10, 1200);
}

}  // namespace
