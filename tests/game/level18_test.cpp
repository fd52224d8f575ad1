// Level 18: the hiding children and the family on level 03's course, its rules as tables, the
// built level played headless and drawn at its main places.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/render/text_item.h"
#include "scripts/figur.h"
#include "scripts/level18.h"
#include "scripts/pusteblume.h"
#include "tests/game/level_bild.h"
#include "tests/game/level_fixture.h"

using engine::Vec2;

namespace {

using Spent = std::set<std::string, std::less<>>;

TEST(Level18Regeln, StoryRowsWithoutTheStepsAndTheGoalOnTheSummit) {
    struct Case {
        Vec2 fuesse;
        bool am_boden;
        Spent spent;
        const char* key;  // null: no row fires
    };
    // The rows walk through the story in order, with spent holding what has already fired. Being
    // at the right x is not enough: at 3700 she must stand, and at 4400 she must stand at the
    // summit's height, so neither the ground at 600 nor flying past at -200 ends the level.
    const Case cases[] = {
        {{700, 600}, true, {}, nullptr},
        {{2121, 320}, true, {}, "wind_1"},
        {{3700, 300}, false, {"wind_1"}, nullptr},
        {{3700, 510}, true, {"wind_1"}, "wind_2"},
        {{4400, 600}, true, {"wind_1", "wind_2"}, nullptr},
        {{4400, -200}, false, {"wind_1", "wind_2"}, nullptr},
        {{4400, -200}, true, {"wind_1", "wind_2"}, "ziel"},
    };
    for (const Case& c : cases) {
        auto key = Level18::_story_zeile18(c.fuesse, c.am_boden, c.spent);
        // value_or("-") turns a missing row into a readable mismatch instead of reading an empty
        // optional. In the other branch *key is read only when the check fails, and then it holds
        // a value.
        if (c.key)
            EXPECT_EQ(key.value_or("-"), c.key) << c.fuesse.x << "," << c.fuesse.y;
        else
            EXPECT_FALSE(key) << c.fuesse.x << "," << c.fuesse.y << " " << *key;
    }
    // The line depends on whether all three were found: none and two give the same one.
    EXPECT_NE(Level18::_kinder_zeile(2), Level18::_kinder_zeile(3));
    EXPECT_EQ(Level18::_kinder_zeile(0), Level18::_kinder_zeile(2));
}

TEST(Level18Regeln, TheDiaryShowsLevel03sPages) {
    const LevelKlasse* k = LevelTabellen::zur_szene("scenes/level18");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->basis, "Level03");
    auto seiten = LevelTabellen::seiten("Level18", "PAGES");
    ASSERT_TRUE(seiten);
    // Comparing the data pointers proves that the diary gets level 03's own table and not a copy
    // of it.
    EXPECT_EQ(seiten->data(), Level03::PAGES.data());
}

class Level18Spiel : public level_test::LevelTest {
  protected:
    // Runs a frame before each check, so even a condition that already holds costs one frame. It
    // returns false once the given number of frames has passed.
    template <class F>
    bool bis(F bedingung, int bilder = 600) {
        for (int i = 0; i < bilder; ++i) {
            bild();
            if (bedingung()) return true;
        }
        return false;
    }
    // The first text in the dialogue is the speaker's name; with no dialogue the list is empty and
    // nobody speaks.
    static bool spricht(const Level& l, const std::string& wer) {
        std::vector<std::string> texte = im_dialog(l);
        return !texte.empty() && texte.front() == wer;
    }
    // Through the landing and its talk of five lines: she is free.
    Level18* gelandet() {
        // This helper does not call starte() itself, so a test may do so first and prepare ablauf
        // before the level is built.
        auto* l = static_cast<Level18*>(
            tree().set_scene_now(std::make_unique<Level18>(), "scenes/level18"));
        EXPECT_TRUE(bis([&] { return spricht(*l, "Murmi") && l->_wimsel->frozen; }, 600));
        for (int i = 0; i < 5; ++i) weiter();
        EXPECT_TRUE(bis([&] { return !l->_busy; }, 60));
        return l;
    }
    // Puts her somewhere at once. The velocity is cleared so that an earlier fall does not carry
    // on at the new place.
    Wimsel& frei(Level& l, Vec2 wo) {
        l._wimsel->frozen = false;
        l._wimsel->set_position(wo);
        l._wimsel->velocity = {};
        return *l._wimsel;
    }
    static std::string endkarte(const Level& l) {
        std::string text;
        // Gathers the text of the whole tree below the card, parents before children. It is a
        // std::function because the lambda has to call itself by name.
        std::function<void(const engine::Node&)> suche = [&](const engine::Node& n) {
            if (auto* t = dynamic_cast<const engine::TextItem*>(&n)) text += t->text();
            for (const auto& kind : n.children()) suche(*kind);
        };
        if (const engine::Node* karte = l.find_child("Endkarte")) suche(*karte);
        return text;
    }
    static bool zeigt(const Level& l, const std::string& text) {
        for (const std::string& t : im_dialog(l))
            if (t.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(Level18Spiel, MurmiLandsBesideTheShipAndStays) {
    Level18* l = gelandet();
    EXPECT_TRUE(l->_pusteblume->wichtel.empty());
    EXPECT_NEAR(l->_murmi->position().x, Level03::SCHIFF.x - 230, 1);
    EXPECT_TRUE(l->_murmi->is_visible());
    EXPECT_EQ(l->_murmi_kinder.size(), 3u);
    // She walks off to see whether Murmi comes after her; a second later he must still be at the
    // same x.
    frei(*l, {1200, 600});
    bild(60);
    EXPECT_NEAR(l->_murmi->position().x, Level03::SCHIFF.x - 230, 1);
}

TEST_F(Level18Spiel, TheTailChildFoundFirstSaysItsLineAndCountsOne) {
    Level18* l = gelandet();
    // The bush child on the rock band is not found from the ground below it.
    frei(*l, {2050, 600});
    bild(10);
    EXPECT_EQ(l->_gefunden, 0);
    // This is the third child of the table, index 2, found while the other two are still hidden:
    // the count goes by finds, not by the order of the table.
    frei(*l, {3600, 270});
    ASSERT_TRUE(bis([&] { return zeigt(*l, "Mein Schwanz!"); }, 30));
    EXPECT_EQ(l->_gefunden, 1);
    EXPECT_TRUE(l->_murmi_kinder[2].gefunden);
    ASSERT_TRUE(bis([&] { return zeigt(*l, "1 von 3 gefunden."); }, 900));
}

TEST_F(Level18Spiel, TwoOfThreeFoundAndItsOwnSeeds) {
    starte();
    // Fills level 03's own seed count to the full ten, so that any mixing of the two levels'
    // counts would show on the card.
    for (int i = 0; i < 10; ++i) ablauf->samen_dazu("scenes/level03", i);
    Level18* l = gelandet();
    frei(*l, {1560, 600});
    bild(5);
    // The same x as on the ground in the test before, but 280 px higher on the rock band, where
    // the bush child can be found.
    frei(*l, {2050, 320});
    bild(5);
    EXPECT_EQ(l->_gefunden, 2);
    // The goal row fires after both wind rows are spent, so they are marked here instead of being
    // played.
    l->_flags.insert({"wind_1", "wind_2"});
    // She starts 60 px above the summit and falls onto it, since the goal needs her standing.
    frei(*l, {4400, -260});
    ASSERT_TRUE(bis([&] { return spricht(*l, "Murmis Mama"); }, 600));
    weiter();
    weiter();
    ASSERT_TRUE(bis([&] { return spricht(*l, "Murmelkind"); }, 120));
    EXPECT_TRUE(zeigt(*l, "schneller")) << "the others were faster";
    EXPECT_FLOAT_EQ(l->_familie->modulate().a, 1.0f);
    weiter();
    weiter();
    ASSERT_TRUE(bis([&] { return l->_endkarte_bereit; }, 120));
    const std::string karte = endkarte(*l);
    EXPECT_NE(karte.find("Murmis Alm"), std::string::npos) << karte;
    EXPECT_NE(karte.find("Murmelkinder gefunden: 2 von 3"), std::string::npos) << karte;
    // Only what she picked here: level 03's ten do not count.
    EXPECT_LT(l->samen_hier, 10);
    // The number is taken from the level because she may pick up seeds on the way; the card has to
    // agree with it, whatever it is.
    EXPECT_NE(karte.find("Blumensamen: " + std::to_string(l->samen_hier) + " von 10"),
              std::string::npos)
        << karte;
}

class Level18Bild : public level_test::LevelBild<Level18> {
  protected:
    Level18Bild() : LevelBild("scenes/level18", "level18") {}
};

TEST_F(Level18Bild, LandingTheHayAChildAndTheFamily) {
    bild_bei(
        "start", [&] { return !level_->_busy; }, 10);
    // She is never moved by hand in this test: each picture waits for a point in the run, so they
    // must stay in the order of the course.
    bild_bei("heu", [&] { return x() > 1420; });
    bild_bei(
        "nase", [&] { return level_->_gefunden > 0; }, 15);
    bild_bei(
        "familie", [&] { return level_->_familie->modulate().a > 0.99f; }, 0, 2400);
    bild_bei(
        "ende", [&] { return level_->_endkarte_bereit; }, 10);
    // As she has travelled the whole way, every diary page must have been found by the end.
    for (const Level::Seite& s : level_->_pages) EXPECT_TRUE(s.found) << s.pos.x;
}

}  // namespace
