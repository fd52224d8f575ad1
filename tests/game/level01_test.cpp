// Level 01 and the forest base: the level's rules as tables, the built level played headless,
// the drawn forest without pictures, and the level drawn at its main places.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <set>
#include <string>

#include "engine/input/events.h"
#include "engine/input/sdl_input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/parallax.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite.h"
#include "scenes/registry.h"
#include "scripts/figur.h"
#include "scripts/level01.h"
#include "tests/game/level_bild.h"
#include "tests/game/level_fixture.h"
#include "tests/game/ressourcen.h"

using engine::Vec2;

namespace {

using Spent = std::set<std::string, std::less<>>;

TEST(Level01Regeln, MushroomBouncesAfterItsCoolDown) {
    struct Case {
        const char* was;
        bool am_boden;
        Vec2 fuesse;
        bool frozen;
        double warte;
        bool federt;
        double warte_danach;
    };
    const double top = 515, d = 1.0 / 60;
    const Case cases[] = {
        {"standing on it", true, {1800, top}, false, 0, true, 0.3},
        {"near its rim", true, {1874, top + 5}, false, 0, true, 0.3},
        {"beside it", true, {1875, top}, false, 0, false, 0},
        {"above its top", true, {1800, top - 6}, false, 0, false, 0},
        {"in the air", false, {1800, top}, false, 0, false, 0},
        {"frozen in a talk", true, {1800, top}, true, 0, false, 0},
        {"cooling down", true, {1800, top}, false, 0.2, false, 0.2 - d},
        {"cool-down ends this frame", true, {1800, top}, false, d, true, 0.3},
    };
    for (const Case& c : cases) {
        Level01::Pilz pilz;
        pilz.x = 1800;
        pilz.top = top;
        pilz.warte = c.warte;
        EXPECT_EQ(Level01::_pilz_prueft(pilz, d, c.am_boden, c.fuesse, c.frozen), c.federt)
            << c.was;
        EXPECT_NEAR(pilz.warte, c.warte_danach, 1e-9) << c.was;
    }
}

TEST(Level01Regeln, LioraBobsAroundHerPlace) {
    const std::pair<double, double> cases[] = {
        {0, 500},
        {std::numbers::pi / 3.6, 509},   // sin(pi/2)
        {std::numbers::pi / 1.8, 500},   // sin(pi)
        {std::numbers::pi / 1.2, 491},   // sin(3 pi / 2)
        {10, 500 + std::sin(18.0) * 9},  // never further than 9 px
    };
    for (auto [t, y] : cases) EXPECT_NEAR(Level01::_liora_hoehe(t), y, 1e-9) << t;
}

TEST(Level01Regeln, StoryRowsFireInOrderOncePerKey) {
    struct Case {
        double x;
        bool am_boden;
        Spent spent;
        const char* key;  // null: no row fires
    };
    const Case cases[] = {
        {800, true, {}, nullptr},
        {901, false, {}, "tipp_springen"},
        // The jump tip comes before the mushroom chatter when both hold.
        {1600, true, {}, "tipp_springen"},
        {1600, true, {"tipp_springen"}, "pilz"},
        {1600, false, {"tipp_springen"}, nullptr},
        {2300, true, {"tipp_springen", "pilz"}, "bach"},
        {2600, true, {"tipp_springen", "pilz"}, nullptr},  // over the water, past the bank
        {2300, false, {"tipp_springen", "pilz"}, nullptr},
        // Mid-air past the goal does not end the level; standing there does.
        {4600, false, {"tipp_springen", "pilz", "bach"}, nullptr},
        {4600, true, {"tipp_springen", "pilz", "bach"}, "ziel"},
        // A skipped row still fires later, before the goal.
        {4600, true, {"tipp_springen", "bach"}, "pilz"},
        {4600, true, {"tipp_springen", "pilz", "bach", "ziel"}, nullptr},
    };
    for (const Case& c : cases) {
        std::optional<std::string_view> key = Level01::_story_zeile(c.x, c.am_boden, c.spent);
        if (c.key)
            EXPECT_EQ(key.value_or("-"), c.key) << c.x;
        else
            EXPECT_FALSE(key) << c.x << " " << *key;
    }
}

TEST(Level01Regeln, TheDiaryFindsThePageTable) {
    const LevelKlasse* k = LevelTabellen::zur_szene("scenes/level01");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->name, "Level01");
    std::optional<std::span<const SeitenZeile>> seiten = LevelTabellen::seiten("Level01", "PAGES");
    ASSERT_TRUE(seiten);
    EXPECT_EQ(seiten->size(), 4u);
    EXPECT_EQ((*seiten)[3].x, 4310);
    EXPECT_NE(LevelTabellen::klasse("WaldLevel"), nullptr);
}

TEST(WaldLevelRegeln, EllipseStartsRightAndTurnsClockwise) {
    std::vector<Vec2> e = WaldLevel::_ellipse({10, 20}, 4, 2, 4);
    ASSERT_EQ(e.size(), 4u);
    const Vec2 want[] = {{14, 20}, {10, 22}, {6, 20}, {10, 18}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(e[i].x, want[i].x, 1e-9) << i;
        EXPECT_NEAR(e[i].y, want[i].y, 1e-9) << i;
    }
    EXPECT_EQ(WaldLevel::_ellipse({}, 1, 1).size(), 24u);
}

TEST(WaldLevelRegeln, MetaRowOnlyFromANumberInAnObject) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {R"({"fels": {"oben": 30}})", 30},
        {R"({"fels": {"oben": "30"}})", std::nullopt},
        {R"({"fels": {}})", std::nullopt},
        {R"({"stumpf": {"oben": 49}})", std::nullopt},
        {R"([{"fels": {"oben": 30}}])", std::nullopt},
        {"kein json", std::nullopt},
    };
    for (auto [text, oben] : cases)
        EXPECT_EQ(WaldLevel::_wald_oben(engine::Json::parse(text), "fels"), oben) << text;
}

// The level played headless in a scene tree of its own.
class Level01Spiel : public level_test::LevelTest {
  protected:
    Level01* baue_level() {
        auto* l = static_cast<Level01*>(
            tree().set_scene_now(std::make_unique<Level01>(), "scenes/level01"));
        // Into the introduction's first line, which waits for a key that never comes.
        bild(40);
        return l;
    }
    // She takes over from the introduction's talk.
    Wimsel& frei(Level& l, Vec2 wo) {
        l._wimsel->frozen = false;
        l._wimsel->set_position(wo);
        l._wimsel->velocity = {};
        return *l._wimsel;
    }
    template <class F>
    bool bis(F bedingung, int bilder = 600) {
        for (int i = 0; i < bilder; ++i) {
            bild();
            if (bedingung()) return true;
        }
        return false;
    }
};

TEST_F(Level01Spiel, StartsInTheTreeHouseWithPipsInTheNest) {
    Level01* l = baue_level();
    Wimsel& w = *l->_wimsel;
    EXPECT_NEAR(w.position().x, 482.5, 0.01);
    EXPECT_NEAR(w.position().y, 320.5, 0.5);
    EXPECT_TRUE(w.is_on_floor());
    EXPECT_EQ(w.checkpoint, Vec2(500, 600));
    ASSERT_EQ(w.leitern.size(), 1u);
    EXPECT_EQ(w.leitern[0].x, 518.5);
    EXPECT_EQ(w.leitern[0].oben, 320.5);
    EXPECT_EQ(w.leitern[0].unten, 600);
    EXPECT_FALSE(l->_pips_folgt);
    EXPECT_EQ(l->_pips->position(), Vec2(521.5, 186));
    EXPECT_EQ(l->_pips->current_frame(), "sitz");
    EXPECT_TRUE(l->_aeste.empty());
    EXPECT_EQ(l->_pages.size(), 4u);
    EXPECT_EQ(l->_lanterns.size(), 3u);
    EXPECT_TRUE(l->_samen.empty());
    ASSERT_NE(l->_liora_figur, nullptr);
    // She floats: both float pictures, each followed by her resting one.
    std::vector<std::string> zyklus;
    for (int i = 0; i < 48; ++i) {
        bild();
        if (zyklus.empty() || zyklus.back() != l->_liora_figur->current_frame())
            zyklus.push_back(l->_liora_figur->current_frame());
    }
    EXPECT_EQ(zyklus,
              (std::vector<std::string>{"ruhe", "schweben_0", "ruhe", "schweben_1", "ruhe"}));
}

TEST_F(Level01Spiel, MushroomThrowsHerUpAboutThreeHundredPixels) {
    Level01* l = baue_level();
    const Level01::Pilz& pilz = l->_pilze.at(0);
    // The walk surface follows from the picture's surface row.
    EXPECT_NEAR(pilz.top, 604 - 322 * 0.325 + 24 * 0.325 + 4, 1e-9);
    Wimsel& w = frei(*l, {1800, pilz.top - 40});
    ASSERT_TRUE(bis([&] { return w.velocity.y < -900; }));
    EXPECT_NEAR(pilz.node->scale().y, 1.0, 0.3);  // squashed on the way down
    double hoechste = w.position().y;
    ASSERT_TRUE(bis([&] {
        hoechste = std::min(hoechste, w.position().y);
        return w.velocity.y > 0;
    }));
    EXPECT_NEAR(pilz.top - hoechste, 333, 15);
    // Landing on it again, once the cool-down is over, bounces her again.
    EXPECT_TRUE(bis([&] { return w.velocity.y < -900; }, 240));
}

TEST_F(Level01Spiel, FrozenOnAMushroomSheStays) {
    Level01* l = baue_level();
    Wimsel& w = frei(*l, {4150, l->_pilze.at(1).top - 30});
    // Held frozen every frame, as a talk holds her.
    EXPECT_FALSE(bis(
        [&] {
            w.frozen = true;
            return w.velocity.y < -500;
        },
        120));
    EXPECT_TRUE(w.is_on_floor());
    EXPECT_NEAR(w.position().y, l->_pilze.at(1).top, 1);
}

TEST_F(Level01Spiel, AFallReturnsHerToTheLastLanternLit) {
    Level01* l = baue_level();
    Wimsel& w = frei(*l, {2800, 700});
    ASSERT_TRUE(bis([&] { return w.position().y < 700; }));
    EXPECT_EQ(w.position(), Vec2(500, 600));  // beside the tree house, not in it

    frei(*l, {2300, 600});
    ASSERT_TRUE(bis([&] { return l->_lanterns[1].lit; }, 120)) << w.position().x;
    EXPECT_EQ(w.checkpoint, Vec2(2330, 600));
    frei(*l, {2800, 700});
    ASSERT_TRUE(bis([&] { return w.position().y < 700; }));
    EXPECT_EQ(w.position(), Vec2(2330, 600));
}

TEST_F(Level01Spiel, AStartFromTheCommandLineIsHerCheckpoint) {
    starte({"--start=2400,300"});
    Level01* l = baue_level();
    EXPECT_EQ(l->_wimsel->checkpoint, Vec2(2400, 300));
    Wimsel& w = frei(*l, {2800, 700});
    ASSERT_TRUE(bis([&] { return w.position().y < 700; }));
    EXPECT_EQ(w.position(), Vec2(2400, 300));
}

TEST_F(Level01Spiel, LioraBobsOnTheClearing) {
    Level01* l = baue_level();
    bild(20);
    EXPECT_NEAR(l->_liora->position().y, Level01::_liora_hoehe(l->_time), 1e-9);
    EXPECT_EQ(l->_liora->position().x, 4780);
}

TEST_F(Level01Spiel, TheJourneyGoesOnFromStationZeroThroughTheLevelToStationTwo) {
    register_scenes(tree().registry());
    einstellungen->start_gezeigt = true;
    ablauf->spiel_starten();
    auto taste = [&] {
        tree().push_event(std::make_unique<engine::InputEventKey>(engine::Key::Space, true));
        tree().push_event(std::make_unique<engine::InputEventKey>(engine::Key::Space, false));
        bild(2);
    };
    // Through the opening story, page by page.
    for (int i = 0; i < 40 && tree().current_scene_path() != "scenes/level01"; ++i) {
        bild(30);
        taste();
    }
    ASSERT_EQ(tree().current_scene_path(), "scenes/level01");
    auto* l = dynamic_cast<Level01*>(tree().current_scene());
    ASSERT_NE(l, nullptr);
    bild(40);
    for (int i = 0; i < 4; ++i) weiter();  // the introduction
    bild(20);
    EXPECT_FALSE(l->_busy);
    EXPECT_TRUE(l->_pips_folgt);
    frei(*l, {4600, 600});
    // The jump tip and the mushroom chatter come first, then the goal.
    ASSERT_TRUE(bis([&] { return l->finished; }, 1200));
    EXPECT_TRUE(l->_wimsel->frozen);
    // Liora's talk of six lines and Wimsel's cheer.
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(bis([&] { return !im_dialog(*l).empty(); }, 120)) << i;
        weiter();
    }
    ASSERT_TRUE(bis([&] { return l->_endkarte_bereit; }, 60));
    bild(30);
    EXPECT_EQ(tree().current_scene_path(), "scenes/level01");  // the card waits for a key
    taste();
    EXPECT_EQ(tree().current_scene_path(), "scenes/level02");
    EXPECT_EQ(ablauf->gespeicherte_station, 2);
}

// A resource folder with everything but the forest's, the tree house's and Liora's pictures.
class OhneWaldbilder : public Level01Spiel {
  protected:
    void SetUp() override {
        Level01Spiel::SetUp();
        namespace fs = std::filesystem;
        const fs::path quelle = WIMSEL_TEST_RESOURCES;
        for (const auto& e : fs::recursive_directory_iterator(quelle)) {
            if (!e.is_regular_file()) continue;
            std::string pfad = fs::relative(e.path(), quelle).generic_string();
            if (pfad.starts_with("assets/wald/") || pfad.starts_with("assets/kulissen/") ||
                pfad.starts_with("assets/figuren/liora_"))
                continue;
            res_.kopie(e.path(), pfad);
        }
    }
    test::EigeneRessourcen res_;
};

TEST_F(OhneWaldbilder, TheLevelDrawsItsOwnForest) {
    Level01* l = baue_level();
    // The drawn tree house: she starts on the upper branch and comes down by the branches.
    EXPECT_TRUE(l->_wimsel->leitern.empty());
    EXPECT_EQ(l->_aeste.size(), 2u);
    EXPECT_NEAR(l->_wimsel->position().x, 345, 0.01);
    EXPECT_NEAR(l->_wimsel->position().y, 330, 0.5);
    EXPECT_TRUE(l->_wimsel->is_on_floor());
    EXPECT_EQ(l->_pips->position(), Vec2(332, 192));
    // Drawn mushrooms keep the table's top; the drawn fairy has no figure.
    EXPECT_EQ(l->_pilze.at(0).top, 515);
    EXPECT_EQ(l->_pilze.at(0).bild, nullptr);
    EXPECT_EQ(l->_liora_figur, nullptr);
    int ebenen = 0;
    for (const auto& kind : l->children())
        if (dynamic_cast<engine::Parallax*>(kind.get())) ++ebenen;
    EXPECT_EQ(ebenen, 3);
    // A drawn stump's floor is at the table's top, 16 px narrower than the stump; it carries her.
    Wimsel& w = frei(*l, {1150, 480});
    ASSERT_TRUE(bis([&] { return w.is_on_floor(); }));
    EXPECT_NEAR(w.position().y, 520, 0.5);
    frei(*l, {1150 + 73, 480});
    ASSERT_TRUE(bis([&] { return w.is_on_floor(); }));
    EXPECT_NEAR(w.position().y, 520, 0.5);
}

// A forest level of its own to try the platforms on.
struct Lichtung : WaldLevel {
    std::function<void(Lichtung&)> bau;
    void _aufbau() override {
        level_end = 3000;
        _add_ground(-200, 3200);
        _props = add_child(std::make_unique<engine::Node2D>());
        bau(*this);
        _figuren_anlegen({100, 600});
        _bedienung_anlegen();
    }
};

class WaldPlattformen : public Level01Spiel {
  protected:
    Lichtung* lichtung(std::function<void(Lichtung&)> bau) {
        auto l = std::make_unique<Lichtung>();
        l->bau = std::move(bau);
        auto* p = static_cast<Lichtung*>(tree().set_scene_now(std::move(l), "scenes/lichtung"));
        bild();
        return p;
    }
    // Where she comes to rest when dropped at x, or nothing.
    std::optional<double> landet(Lichtung& l, double x) {
        Wimsel& w = frei(l, {x, 100});
        if (!bis([&] { return w.is_on_floor(); })) return std::nullopt;
        return w.position().y;
    }
};

TEST_F(WaldPlattformen, PictureFloorsFollowThePicturesAndAreNarrower) {
    Lichtung* l = lichtung([](Lichtung& b) {
        b._plattform("stumpf", 500, 100, 160);  // top_y ignored
        b._plattform("fels", 1000, 9999, 150);  // top_y ignored
        b._plattform("ast_kurz", 1500, 400, 170);
        b._plattform("ast_lang", 2000, 300, 200);
    });
    struct Case {
        double x, top, breite;
    };
    const Case cases[] = {
        {500, 608 - 280 * 160.0 / 420 + 49 * 160.0 / 420, 160},
        {1000, 608 - 275 * 150.0 / 400 + 30 * 150.0 / 400, 150},
        {1500, 400, 170},
        {2000, 300, 200},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(landet(*l, c.x).value_or(-1), c.top, 0.5) << c.x;
        EXPECT_NEAR(landet(*l, c.x + 0.4 * c.breite - 21).value_or(-1), c.top, 0.5) << c.x;
        // Beyond 0.8 of the width (and her half width) she falls to the ground.
        EXPECT_NEAR(landet(*l, c.x + 0.4 * c.breite + 21).value_or(-1), 600, 0.5) << c.x;
    }
}

TEST_F(WaldPlattformen, PlankCarriesFromAboveAlongItsLine) {
    Lichtung* l = lichtung([](Lichtung& b) {
        const Vec2 linie[] = {{400, 300}, {600, 340}, {800, 340}};
        b._planke(linie);
    });
    EXPECT_NEAR(landet(*l, 700).value_or(-1), 340, 0.5);
    // On the slope the corner of her box rests on the line.
    const double halb = l->_wimsel->box_size().x / 2;
    EXPECT_NEAR(landet(*l, 500).value_or(-1), 300 + (500 - halb - 400) * 0.2, 0.5);
    // From below she jumps through it and lands on it.
    Wimsel& w = frei(*l, {700, 420});
    w.velocity.y = -700;
    ASSERT_TRUE(bis([&] { return w.position().y < 330; }, 60));
    ASSERT_TRUE(bis([&] { return w.is_on_floor(); }));
    EXPECT_NEAR(w.position().y, 340, 0.5);
}

// The level drawn as the player sees it, at its main places.
class Level01Bild : public level_test::LevelBild<Level01> {
  protected:
    Level01Bild() : LevelBild("scenes/level01", "level01") {}
};

TEST_F(Level01Bild, StartMushroomStreamAndLiora) {
    bild_bei(
        "start", [] { return true; }, 40);
    bild_bei("pilz", [&] { return x() > 1790; });
    bild_bei("bach", [&] { return x() > 2700; });
    bild_bei(
        "liora", [&] { return level_->finished; }, 30);
    bild_bei(
        "ende", [&] { return level_->_endkarte_bereit; }, 10);
    EXPECT_EQ(level_->pages_found, 4);
}

}  // namespace
