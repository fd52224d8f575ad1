// Level 03: its rules as tables, the built level played headless (the landing, the end wall,
// the end card's seed count) and the level drawn at its main places.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "engine/render/text_item.h"
#include "scripts/figur.h"
#include "scripts/level03.h"
#include "scripts/pusteblume.h"
#include "tests/game/level_bild.h"
#include "tests/game/level_fixture.h"
#include "tests/game/ressourcen.h"

using engine::Vec2;

namespace {

using Spent = std::set<std::string, std::less<>>;

TEST(Level03Regeln, RockPictureFollowsArtAndWidth) {
    // Only "sims" depends on the width in this table: 179.9 still gives the small picture and 180
    // the broad one, so the limit itself counts as broad. "edelweiss" keeps its picture at both
    // widths, and "fels" gets the broad one even at 100.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"edelweiss", 220, "fels_edelweiss"}, {"edelweiss", 100, "fels_edelweiss"},
        {"sims", 160, "fels_klein"},          {"sims", 179.9, "fels_klein"},
        {"sims", 180, "fels_breit"},          {"fels", 100, "fels_breit"},
    };
    for (auto [art, breite, bild] : cases)
        EXPECT_EQ(Level03::_stein_bild(art, breite), bild) << art << " " << breite;
}

TEST(Level03Regeln, RockMeasuresOnlyFromUsableEntries) {
    struct Case {
        const char* json;
        // True makes a positive width a condition for the whole entry; false leaves the width out
        // of the check, and it comes back as 0.
        bool mit_breite;
        std::optional<Level03::FelsMass> mass;
    };
    // An unusable entry gives no value at all, never a half-filled one: with the width asked for,
    // {"oben": 26} fails although its "oben" is good. Text in place of a number, a missing name
    // and a root that is no object are turned down in the same way.
    const Case cases[] = {
        {R"({"fels": {"oben": 40}})", false, Level03::FelsMass{0, 40}},
        {R"({"fels": {"oben": 26, "breite": 300}})", true, Level03::FelsMass{300, 26}},
        {R"({"fels": {"oben": 26}})", true, std::nullopt},
        {R"({"fels": {"oben": 26, "breite": 0}})", true, std::nullopt},
        {R"({"fels": {"oben": "40"}})", false, std::nullopt},
        {R"({"fels": {"oben": -1}})", false, std::nullopt},
        {R"({"fels": {"oben": 201}})", false, std::nullopt},  // below the 200 px picture
        {R"({"stein": {"oben": 40}})", false, std::nullopt},
        {"[]", false, std::nullopt},
    };
    for (const Case& c : cases) {
        // The name looked up is "fels" in each case, so the "stein" row tests a missing entry. The
        // last argument is the picture height that bounds "oben".
        auto mass = Level03::_fels_mass(engine::Json::parse(c.json), "fels", c.mit_breite, 200);
        // This has to end the test on a mismatch, because the lines below read both optionals once
        // the measured one is known to be filled.
        ASSERT_EQ(mass.has_value(), c.mass.has_value()) << c.json;
        if (!mass) continue;
        EXPECT_EQ(mass->breite, c.mass->breite) << c.json;
        EXPECT_EQ(mass->oben, c.mass->oben) << c.json;
    }
}

TEST(Level03Regeln, SceneryPointsLandInTheWorld) {
    // The barn's foot row lies 4 px below the ground; its ladder top is the loft floor.
    EXPECT_EQ(Level03::_kulisse_punkt(800, 1376, {0, 1376}), Vec2(800, 604));
    // The scale is 0.4 and picture rows count up from the foot row: x = 800 + 1220 * 0.4 = 1288, y
    // = 604 - (1376 - 872) * 0.4 = 402.4.
    Vec2 leiter = Level03::_kulisse_punkt(800, 1376, {1220, 872});
    EXPECT_NEAR(leiter.x, 1288, 1e-9);
    EXPECT_NEAR(leiter.y, 402.4, 1e-9);
    // The cow is mirrored in its 1536 px: its right picture edge is its left world edge.
    Vec2 kopf = Level03::_kuh_punkt({1536, 875});
    EXPECT_NEAR(kopf.x, 3000, 1e-9);
    EXPECT_NEAR(kopf.y, 604, 1e-9);
    // Mirrored, column 500 lies 1536 - 500 = 1036 px from the cow's left world edge. Row 299 is
    // 875 - 299 = 576 px above the foot row, so the point is (3414.4, 373.6).
    Vec2 ruecken = Level03::_kuh_punkt({500, 299});
    EXPECT_NEAR(ruecken.x, 3000 + 1036 * 0.4, 1e-9);
    EXPECT_NEAR(ruecken.y, 604 - 576 * 0.4, 1e-9);
}

TEST(Level03Regeln, StoryRowsFireInOrderAndTheGoalOnlyOnTheSummit) {
    struct Case {
        Vec2 fuesse;
        bool am_boden;
        Spent spent;
        const char* key;  // null: no row fires
    };
    const Spent frueher = {"stufen", "wind_1", "wind_2"};
    // The height limit of "wind_2" is strict: at y 500 the row still waits, at 501 it fires. Floor
    // contact matters for the goal but not for "stufen", which fires in the air at x 651.
    const Case cases[] = {
        {{600, 600}, true, {}, nullptr},
        {{651, 600}, false, {}, "stufen"},
        {{2200, 300}, true, {}, "stufen"},  // a skipped row comes first
        {{2200, 300}, true, {"stufen"}, "wind_1"},
        // High in the first updraft past 3620 the row waits until she is low again.
        {{3700, 200}, false, {"stufen", "wind_1"}, nullptr},
        {{3700, 500}, true, {"stufen", "wind_1"}, nullptr},
        {{3700, 501}, true, {"stufen", "wind_1"}, "wind_2"},
        // Under the summit at ground level, in the air over it, or not past the goal: no end.
        {{4400, 600}, true, frueher, nullptr},
        {{4400, -200}, false, frueher, nullptr},
        {{4340, -200}, true, frueher, nullptr},
        {{4400, -180}, true, frueher, nullptr},
        {{4400, -200}, true, frueher, "ziel"},
        {{4400, -200}, true, {"stufen", "wind_1", "wind_2", "ziel"}, nullptr},
    };
    for (const Case& c : cases) {
        auto key = Level03::_story_zeile(Level03::STORY, c.fuesse, c.am_boden, c.spent);
        // A missing key becomes "-", which no expected key equals, so the case fails with its
        // position instead of reading an empty optional.
        if (c.key)
            EXPECT_EQ(key.value_or("-"), c.key) << c.fuesse.x << "," << c.fuesse.y;
        else
            EXPECT_FALSE(key) << c.fuesse.x << "," << c.fuesse.y << " " << *key;
    }
}

TEST(Level03Regeln, TheDiaryFindsThePageTable) {
    const LevelKlasse* k = LevelTabellen::zur_szene("scenes/level03");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->name, "Level03");
    auto seiten = LevelTabellen::seiten("Level03", "PAGES");
    // The table is looked up by class and table name as text, and the result is dereferenced
    // below, so a failed lookup must stop the test here.
    ASSERT_TRUE(seiten);
    EXPECT_EQ(seiten->size(), 5u);
    EXPECT_EQ((*seiten)[4].y, -262);
}

// The level played headless in a scene tree of its own.
class Level03Spiel : public level_test::LevelTest {
  protected:
    Level03* baue_level() {
        // The tree takes ownership of the level. The pointer handed back is only borrowed and ends
        // with the scene; the cast holds because the scene was made as a Level03 right here.
        return static_cast<Level03*>(
            tree().set_scene_now(std::make_unique<Level03>(), "scenes/level03"));
    }
    template <class F>
    bool bis(F bedingung, int bilder = 600) {
        // The frame runs before the question, so even a condition that already holds costs one
        // frame, and state set by hand just before the call has been through a step. With 1/60 s
        // frames the default limit is 10 s.
        for (int i = 0; i < bilder; ++i) {
            bild();
            if (bedingung()) return true;
        }
        return false;
    }
    // The landing's talk has begun (a seed's notice may come before it).
    static bool im_intro(const Level& l) {
        std::vector<std::string> texte = im_dialog(l);
        // The emptiness check must come first, since front() on an empty list is undefined.
        // Speaker and frozen state are both needed to tell the talk from a mere notice.
        return !texte.empty() && texte.front() == "Pips" && l._wimsel->frozen;
    }
    // Through the landing and its talk: she is free.
    Level03* gelandet() {
        Level03* l = baue_level();
        // The fatal ASSERT macros work only in functions returning void, so a landing that never
        // ends is reported here and the helper still returns the level.
        EXPECT_TRUE(bis([&] { return im_intro(*l); }, 600));
        for (int i = 0; i < 3; ++i) weiter();
        EXPECT_TRUE(bis([&] { return !l->_busy; }, 60));
        return l;
    }
    Wimsel& frei(Level& l, Vec2 wo) {
        // Being frozen, her old place and her old speed are all reset, so that a test starts from
        // rest at the given point and the input takes effect at once.
        l._wimsel->frozen = false;
        l._wimsel->set_position(wo);
        l._wimsel->velocity = {};
        return *l._wimsel;
    }
    static std::string endkarte(const Level& l) {
        const engine::Node* karte = l.find_child("Endkarte");
        std::string text;
        // A std::function, because the lambda calls itself for the children. The texts are joined
        // in tree order without separators, so tests should search for parts of the result and not
        // compare the whole.
        std::function<void(const engine::Node&)> suche = [&](const engine::Node& n) {
            if (auto* t = dynamic_cast<const engine::TextItem*>(&n)) text += t->text();
            for (const auto& kind : n.children()) suche(*kind);
        };
        // Without a card the text stays empty, and a search for any wording then fails in the
        // calling test.
        if (karte) suche(*karte);
        return text;
    }
};

TEST_F(Level03Spiel, TheShipLandsAndLetsHerOutBesideIt) {
    Level03* l = baue_level();
    // These checks run before the first frame, so they describe the level as built: she is still
    // hidden and the story is already busy.
    EXPECT_TRUE(l->_busy);
    EXPECT_FALSE(l->_wimsel->is_visible());
    EXPECT_EQ(l->_pusteblume->position(), Level03::SCHIFF);
    EXPECT_EQ(l->_pusteblume->wichtel.size(), 2u);
    ASSERT_EQ(l->_crew.size(), 1u);
    ASSERT_TRUE(bis([&] { return im_intro(*l); }, 600));
    Wimsel& w = *l->_wimsel;
    EXPECT_TRUE(w.is_visible());
    EXPECT_TRUE(w.frozen);
    EXPECT_NEAR(w.position().x, Level03::SCHIFF.x + 230, 1);
    EXPECT_NEAR(l->_crew[0]->position().x, Level03::SCHIFF.x - 330, 1);
    EXPECT_TRUE(l->_pips_folgt);
    EXPECT_EQ(w.checkpoint, Level03::START);
    for (int i = 0; i < 3; ++i) weiter();
    EXPECT_TRUE(bis([&] { return !l->_busy; }, 60));
    EXPECT_FALSE(w.frozen);
    EXPECT_TRUE(w.is_on_floor());
}

TEST_F(Level03Spiel, TheBarnHasItsLadderUpToTheLoft) {
    Level03* l = gelandet();
    ASSERT_EQ(l->_wimsel->leitern.size(), 1u);
    const Leiter& leiter = l->_wimsel->leitern[0];
    // The same point as in the scenery table: picture point (1220, 872) of the barn placed at x
    // 800.
    EXPECT_NEAR(leiter.x, 1288, 1e-9);
    EXPECT_NEAR(leiter.oben, 402.4, 1e-9);
    EXPECT_EQ(leiter.unten, 600);
    // Up the ladder she stands on the loft floor.
    Wimsel& w = frei(*l, {leiter.x, 600});
    input().action_press("hoch");
    // y grows downwards, so this waits until she has climbed from 600 to within 1 px of the
    // ladder's top.
    EXPECT_TRUE(bis([&] { return w.position().y < leiter.oben + 1; }, 300));
    input().action_release("hoch");
    // Half a second without the key shows that the loft floor carries her and she does not sink
    // back down the ladder.
    bild(30);
    EXPECT_NEAR(w.position().y, leiter.oben, 1);
}

TEST_F(Level03Spiel, TheEndWallStopsHerBeforeTheEnd) {
    Level03* l = gelandet();
    Wimsel& w = frei(*l, {4500, 600});
    input().action_press("rechts");
    bild(180);
    input().action_release("rechts");
    EXPECT_LT(w.position().x, Level03::LEVEL_END - 10);
    // The lower bound proves that she really walked from 4500; without it a Wimsel who never moved
    // would pass the check above.
    EXPECT_GT(w.position().x, 4600);
    EXPECT_FALSE(l->finished) << "under the summit the level goes on";
}

TEST_F(Level03Spiel, TheEndCardCountsTheSeedsSavedBefore) {
    starte();
    // The seeds must be in the run before gelandet() builds the level, because the card is to
    // count seeds saved earlier and not ones picked up here.
    for (int i = 0; i < 10; ++i) ablauf->samen_dazu("scenes/level03", i);
    Level03* l = gelandet();
    // Skipped rows come first, so without these flags "stufen" would fire on the summit in place
    // of the goal.
    l->_flags.insert({"stufen", "wind_1", "wind_2"});
    // She starts a little above the summit and has to land, since the goal row needs floor
    // contact.
    frei(*l, {4400, -260});
    ASSERT_TRUE(bis([&] { return !im_dialog(*l).empty(); }, 120));
    for (int i = 0; i < 3; ++i) weiter();
    ASSERT_TRUE(bis([&] { return l->_endkarte_bereit; }, 120));
    EXPECT_TRUE(l->finished);
    const std::string karte = endkarte(*l);
    EXPECT_NE(karte.find("Die Bergwiese"), std::string::npos) << karte;
    EXPECT_NE(karte.find("Tagebuchseiten: 0 von 5"), std::string::npos) << karte;
    EXPECT_NE(karte.find("Blumensamen: 10 von 10"), std::string::npos) << karte;
}

// Every picture of the build but the barn's.
class OhneStadel : public Level03Spiel {
  protected:
    void SetUp() override {
        // The base fixture is set up first; the copies are then in place before a test body builds
        // its level.
        Level03Spiel::SetUp();
        namespace fs = std::filesystem;
        const fs::path quelle = WIMSEL_TEST_RESOURCES;
        // Paths are kept relative to the source folder and written with forward slashes, so each
        // copy is found under its usual name on every platform.
        for (const auto& e : fs::recursive_directory_iterator(quelle))
            if (e.is_regular_file() && !e.path().filename().string().starts_with("heustadel"))
                res_.kopie(e.path(), fs::relative(e.path(), quelle).generic_string());
    }
    // GoogleTest makes a new fixture for each test, so each test fills a set of its own.
    test::EigeneRessourcen res_;
};

TEST_F(OhneStadel, TwoLedgesAndNoLadder) {
    Level03* l = gelandet();
    EXPECT_TRUE(l->_wimsel->leitern.empty());
    Wimsel& w = frei(*l, {1000, 300});
    ASSERT_TRUE(bis([&] { return w.is_on_floor(); }));
    EXPECT_NEAR(w.position().y, 400, 0.5);
    // The second drop is further right and ends 100 px higher, which tells the two ledges apart
    // from one long floor.
    frei(*l, {1250, 200});
    ASSERT_TRUE(bis([&] { return w.is_on_floor(); }));
    EXPECT_NEAR(w.position().y, 300, 0.5);
}

// The level drawn as the player sees it, at its main places.
class Level03Bild : public level_test::LevelBild<Level03> {
  protected:
    Level03Bild() : LevelBild("scenes/level03", "level03") {}
};

TEST_F(Level03Bild, LandingBarnGorgeCowAndSummit) {
    // The calls share one run of the level, so their marks must stay in the order in which she
    // passes them: x 1150, 2450, 3250, 4150.
    bild_bei(
        "landung", [&] { return level_->_pusteblume->fliegt(); }, 120);
    bild_bei(
        "start", [&] { return !level_->_busy; }, 10);
    bild_bei("stadel", [&] { return x() > 1150; });
    bild_bei("schlucht", [&] { return x() > 2450; });
    bild_bei(
        "kuh", [&] { return x() > 3250; }, 0, 2400);
    // x alone would also hold while she is in the air, so the picture waits for floor contact.
    bild_bei(
        "gipfel", [&] { return x() > 4150 && level_->_wimsel->is_on_floor(); }, 0, 2400);
    bild_bei(
        "ende", [&] { return level_->_endkarte_bereit; }, 10);
    for (const Level::Seite& s : level_->_pages) EXPECT_TRUE(s.found) << s.pos.x;
}

}  // namespace
