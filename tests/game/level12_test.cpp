// Level 12: the giraffe and the rhinoceros carrying her, the scrub giving way, the feathers,
// the baboons of "schwer", the end card, and the level drawn at its main places.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/text_item.h"
#include "scripts/level12.h"
#include "scripts/reittier.h"
#include "tests/game/level_bild.h"
#include "tests/game/savannen_spiel.h"

using engine::Vec2;

namespace {

class Level12Spiel : public level_test::SavannenSpiel<Level12> {
  protected:
    Level12* baue_level() { return SavannenSpiel::baue_level("scenes/level12"); }
    static Vec2 sitz(const Reittier& t) { return t.position() + Vec2{t.versatz, -t.hoehe}; }
};

TEST_F(Level12Spiel, TheGiraffeLiftsHerAndWalksHerToTheAcacia) {
    Level12* l = baue_level();
    Reittier& g = *l->_giraffe;
    EXPECT_EQ(l->_giraffe_zustand, "wartet");
    hin(*l, {1800, 600});
    ASSERT_TRUE(bis([&] { return l->_busy; }, 10));
    gespraech(*l);
    EXPECT_EQ(l->_giraffe_zustand, "unten");
    EXPECT_EQ(g.hoehe, g.hoehe_unten);

    // On the lowered head she sits down; 0.38 s later the head is up with her on it.
    Wimsel& w = hin(*l, sitz(g) + Vec2{0, -2});
    ASSERT_TRUE(bis([&] { return l->_giraffe_zustand == "hinsetzen"; }, 30));
    ASSERT_TRUE(bis([&] { return l->_giraffe_zustand == "hoch"; }, 30));
    EXPECT_NEAR(w.position().y, Level::GROUND_Y - g.hoehe_oben, 2);
    ASSERT_TRUE(bis([&] { return g.pose == "geht"; }, 5));
    EXPECT_TRUE(g.traegt(w));
    EXPECT_TRUE(std::isfinite(w.sitzpunkt.x));
    EXPECT_EQ(w.mitfahrt, Level12::GIRAFFE_TEMPO);

    // Carried at its pace; off it, the giraffe waits with its head up.
    const double x0 = w.position().x;
    bild(60);
    EXPECT_NEAR(w.position().x - x0, Level12::GIRAFFE_TEMPO, 4);
    hin(*l, {g.position().x - 200, 600});
    bild(2);
    EXPECT_EQ(g.pose, "steht");
    const double halt = g.position().x;
    bild(30);
    EXPECT_EQ(g.position().x, halt);
    EXPECT_EQ(g.hoehe, g.hoehe_oben);

    // Back on, it walks on to its goal beside the acacia, where her seat is the crown's height.
    hin(*l, sitz(g) + Vec2{0, -2});
    ASSERT_TRUE(bis([&] { return l->_giraffe_zustand == "da"; }, 600));
    EXPECT_EQ(g.position().x, Level12::GIRAFFE_ZIEL);
    EXPECT_FALSE(std::isfinite(w.mitfahrt));
    EXPECT_NEAR(sitz(g).y, Level12::AKAZIE.y, 6);
}

TEST_F(Level12Spiel, TheRhinocerosPushesTheScrubAsideAndTheWallGoes) {
    Level12* l = baue_level();
    l->_flags.insert("giraffe");
    Reittier& n = *l->_nashorn;
    hin(*l, {3200, 600});
    ASSERT_TRUE(bis([&] { return l->_busy; }, 10));
    gespraech(*l);
    ASSERT_TRUE(l->_wand);

    Wimsel& w = hin(*l, sitz(n) + Vec2{0, -2});
    ASSERT_TRUE(bis([&] { return l->_nashorn_zustand == "trabt"; }, 30));
    // The wall stands until its start is within the horn's reach, bushes go in order.
    ASSERT_TRUE(bis(
        [&] {
            EXPECT_EQ(bool(l->_wand), n.position().x + Level12::HORN <= 3610) << n.position().x;
            const auto weg = std::find(l->_gestruepp_weg.begin(), l->_gestruepp_weg.end(), false);
            EXPECT_TRUE(std::all_of(weg, l->_gestruepp_weg.end(), [](bool b) { return !b; }));
            return l->_nashorn_zustand == "da";
        },
        1200));
    EXPECT_EQ(n.position().x, Level12::NASHORN_ZIEL);
    EXPECT_TRUE(
        std::all_of(l->_gestruepp_weg.begin(), l->_gestruepp_weg.end(), [](bool b) { return b; }));
    EXPECT_FALSE(l->_wand);
    EXPECT_EQ(n.drueckt, 0.0);
    // She came along on its back all the way.
    EXPECT_TRUE(n.traegt(w));
    bild();
    EXPECT_FALSE(std::isfinite(w.mitfahrt));
}

TEST_F(Level12Spiel, TheRhinocerosWalksOnlyWithHerOnItsBack) {
    Level12* l = baue_level();
    l->_flags.insert("giraffe");
    Reittier& n = *l->_nashorn;
    hin(*l, {3200, 600});
    ASSERT_TRUE(bis([&] { return l->_busy; }, 10));
    gespraech(*l);
    hin(*l, sitz(n) + Vec2{0, -2});
    ASSERT_TRUE(bis([&] { return n.position().x > 3500; }, 120));
    // Off its back it stands and its lean goes; on again it goes on.
    Wimsel& w = hin(*l, {3300, 600});
    bild(3);
    const double halt = n.position().x;
    bild(60);
    EXPECT_EQ(n.position().x, halt);
    EXPECT_EQ(n.pose, "steht");
    EXPECT_FALSE(std::isfinite(w.mitfahrt));
    hin(*l, sitz(n) + Vec2{0, -2});
    bild(30);
    EXPECT_GT(n.position().x, halt);
}

TEST_F(Level12Spiel, AFeatherCountsAndItsNoticeComesBeforeTheSwallowsWord) {
    Level12* l = baue_level();
    hin(*l, Level12::FEDERN[0] + Vec2{0, 44});
    ASSERT_TRUE(bis([&] { return l->_federn_zahl == 1; }, 10));
    EXPECT_TRUE(l->_federn[0].gefunden);
    ASSERT_TRUE(bis([&] { return !im_dialog(*l).empty(); }, 60));
    EXPECT_EQ(im_dialog(*l), (std::vector<std::string>{
                                 "Schwalbenfeder", "Eine Feder vom Schwarm! 1 von 3 gefunden."}));
    ASSERT_TRUE(bis([&] { return !im_dialog(*l).empty() && im_dialog(*l)[0] == "Schwalbe"; }, 900));
    // The feather rose and faded away.
    bild(40);
    EXPECT_EQ(l->_federn[0].bild->modulate().a, 0.0f);
    EXPECT_EQ(l->_federn_zahl, 1);
}

TEST_F(Level12Spiel, TheEndCardCountsFeathersPagesAndSeeds) {
    Level12* l = baue_level();
    for (const char* k : {"giraffe", "nashorn"}) l->_flags.insert(k);
    hin(*l, {5500, 600});
    ASSERT_TRUE(bis([&] { return l->_busy; }, 10));
    EXPECT_EQ(l->_elo->pose, "trompetet");
    // With no feather found she still speaks of one.
    bool eine = false;
    for (int i = 0; i < 1200 && !l->finished; ++i) {
        bild();
        const std::vector<std::string> text = im_dialog(*l);
        for (const std::string& t : text)
            if (t.find("schon eine Feder gefunden") != std::string::npos) eine = true;
        if (l->_dialog->is_open() && !text.empty()) weiter();
    }
    ASSERT_TRUE(l->finished);
    EXPECT_TRUE(eine);
    ASSERT_TRUE(bis([&] { return l->find_child("Endkarte") != nullptr; }, 120));
    std::string karte;
    std::function<void(const engine::Node&)> lies = [&](const engine::Node& n) {
        if (auto* t = dynamic_cast<const engine::TextItem*>(&n)) karte += t->text();
        for (const auto& kind : n.children()) lies(*kind);
    };
    lies(*l->find_child("Endkarte"));
    for (const char* zeile : {"Das weite Gras", "Schwalbenfedern: 0 von 3",
                              "Tagebuchseiten: 0 von 5", "Blumensamen: 0 von 7"})
        EXPECT_NE(karte.find(zeile), std::string::npos) << karte;
}

TEST_F(Level12Spiel, BaboonsOnlyOnSchwerAndAJumpOnOneScaresItOff) {
    EXPECT_TRUE(baue_level()->_paviane.empty());
    starte({"--stufe=schwer"});
    Level12* l = baue_level();
    ASSERT_EQ(l->_paviane.size(), 2u);
    Level12::Pavian& p = l->_paviane[0];
    // Walking (the phase of its sine), she falls onto it from above.
    l->_time = (2 * std::numbers::pi * 3 + 0.5 - 8.5) / 0.9;
    engine::Sprite& b = *p.bild;
    Wimsel& w = hin(*l, b.position() + Vec2{0, -30});
    w.velocity.y = 200;
    const int leben = l->_leben;
    ASSERT_TRUE(bis([&] { return p.weg > 0; }, 5));
    EXPECT_LT(w.velocity.y, -300);
    EXPECT_FALSE(b.is_visible());
    EXPECT_EQ(l->_leben, leben);
    // Walking into the other one costs a heart.
    Level12::Pavian& q = l->_paviane[1];
    l->_time = (2 * std::numbers::pi * 8 + 0.5 - 46) / 0.9;
    hin(*l, q.bild->position());
    ASSERT_TRUE(bis([&] { return l->_leben < leben; }, 5));
}

// The level drawn as the player sees it, played by the test bot.
class Level12Bild : public level_test::LevelBild<Level12> {
  protected:
    Level12Bild() : LevelBild("scenes/level12", "level12") {}
};

TEST_F(Level12Bild, LandingGiraffeAcaciaScrubAndElo) {
    bild_bei(
        "landung", [&] { return !level_->_busy && level_->_time > 1; }, 10);
    // The bot walks on from a little before each place.
    hin({1740, 600});
    bild_bei("giraffe", [&] { return level_->_giraffe_zustand == "hoch" && x() > 2350; });
    bild_bei("akazie", [&] { return x() > 2900; });
    hin({3140, 600});
    bild_bei("gestruepp", [&] { return level_->_nashorn->position().x > 3720; });
    bild_bei("geschoben", [&] { return level_->_nashorn->position().x > 4000; });
    hin({5400, 600});
    bild_bei(
        "elo", [&] { return level_->_busy && level_->_elo->pose == "spricht"; }, 20);
    bild_bei(
        "ende", [&] { return level_->_endkarte_bereit; }, 10);
}

}  // namespace
