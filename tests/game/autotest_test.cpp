/*
 * Lets the bot play small levels and judges it by the line it prints, its exit code and the
 * actions it holds down. Each test first starts the tree with `--autotest`, then puts in a level
 * and runs frames until the bot quits or a condition holds.
 */
#include "tools/autotest.h"

#include <gtest/gtest.h>

#include "tests/game/level_fixture.h"
#include "tests/game/testlevel.h"

using level_test::BauLevel;

namespace {

class AutotestTest : public level_test::LevelTest {
  protected:
    // Runs frames until the bot quits (at most `grenze`); what it printed.
    std::string bis_zum_ende(int grenze) {
        testing::internal::CaptureStdout();
        // If the bot never quits, the loop ends at `grenze` and the checks on the output or the
        // quit request fail instead of hanging.
        for (int i = 0; i < grenze && !tree().quit_requested(); ++i) bild();
        return testing::internal::GetCapturedStdout();
    }
};

}  // namespace

TEST_F(AutotestTest, FinishesTheTestLevelTheSameWayTwice) {
    std::string zeilen[2];
    for (std::string& zeile : zeilen) {
        // Starts afresh in each pass, so nothing of the first run can influence the second.
        starte({"--autotest"});
        tree().set_scene_now(std::make_unique<TestLevel>(), "tests/testlevel");
        zeile = bis_zum_ende(60 * 120);
        EXPECT_TRUE(tree().quit_requested());
        EXPECT_EQ(tree().exit_code(), 0);
    }
    EXPECT_EQ(zeilen[0].rfind("AUTOTEST LEVEL tests/testlevel ok zeit=", 0), 0u) << zeilen[0];
    EXPECT_NE(zeilen[0].find(" seiten=2/2\n"), std::string::npos) << zeilen[0];
    // Compares the printed time as well, so both runs must agree in it.
    EXPECT_EQ(zeilen[0], zeilen[1]);
}

TEST_F(AutotestTest, SaysWhereSheIsStuck) {
    starte({"--autotest"});
    baue([](BauLevel& l) {
        l._add_ground(-200, 3000);
        // Blocks the way at x = 800, far too high to jump over. She comes to rest 20 px before it,
        // hence the 780 in the message.
        l._box(800, -2000, 850, 600);
        l._figuren_anlegen({300, 600});
        l._bedienung_anlegen();
    });
    std::string zeile = bis_zum_ende(60 * 40);
    EXPECT_EQ(zeile, "AUTOTEST LEVEL scenes/testbau FEHLER steckt fest bei x=780\n");
    EXPECT_EQ(tree().exit_code(), 1);
    EXPECT_GT(tree().time(), Autotest::STECKT_NACH);
}

TEST_F(AutotestTest, JumpsWhereTheLevelSaysAndAgainAfterAFall) {
    // A level whose jumps lead over a gap; a fall before the gap brings her back to jump again.
    struct SprungLevel : BauLevel {
        std::vector<Sprung> autotest_spruenge() override {
            // Position, seconds to hold and, if it is not "springen", the action to press.
            return {{1000, 0.3}, {1200, 0.2, "hoch"}};
        }
    };
    starte({"--autotest"});
    auto level = std::make_unique<SprungLevel>();
    level->bau = [](BauLevel& l) {
        l._add_ground(-200, 3000);
        l._figuren_anlegen({300, 600});
        l._bedienung_anlegen();
    };
    auto* l = static_cast<SprungLevel*>(tree().set_scene_now(std::move(level), "scenes/testbau"));
    engine::Input& in = input();
    int sprung_bei = -1;
    for (int i = 0; i < 600 && sprung_bei < 0; ++i) {
        bild();
        if (in.is_action_pressed("springen")) sprung_bei = i;
    }
    ASSERT_GE(sprung_bei, 0);
    EXPECT_GE(l->_wimsel->position().x, 1000);
    // A jump is triggered by the first frame at or past its x, so she may be a few pixels further.
    EXPECT_LT(l->_wimsel->position().x, 1010);
    // 0.3 s are 18 frames: the one that found the press and these 17. Two more make sure that it
    // has ended.
    bild(17);
    EXPECT_TRUE(in.is_action_pressed("springen"));
    bild(2);
    EXPECT_FALSE(in.is_action_pressed("springen")) << "held 0.3 s";
    while (l->_wimsel->position().x < 1200) bild();
    bild();
    EXPECT_TRUE(in.is_action_pressed("hoch"));
    // Back at the start, the jump at 1000 comes again.
    l->_wimsel->set_position({300, 600});
    // Passing 1000 a second time has to trigger the jump again, so a jump is not used up for good.
    bool wieder = false;
    for (int i = 0; i < 600 && !wieder; ++i) {
        bild();
        wieder = in.is_action_pressed("springen");
    }
    EXPECT_TRUE(wieder);
    EXPECT_TRUE(in.is_action_pressed("rechts"));
}
