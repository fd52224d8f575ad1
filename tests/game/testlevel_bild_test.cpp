// The test level drawn at its main moments, written to the test output folder to be looked at.

#include "scripts/dialog.h"
#include "tests/game/level_bild.h"
#include "tests/game/testlevel.h"

namespace {

using engine::Vec2;

class TestLevelBild : public level_test::LevelBild<TestLevel> {
  protected:
    TestLevelBild() : LevelBild("tests/testlevel", "testlevel") {}
};

}  // namespace

TEST_F(TestLevelBild, StartPageUpdraftTalkAndEndCard) {
    bild_bei(
        "start", [] { return true; }, 5);
    hin({1160, 478});
    bild_bei(
        "seite", [&] { return level_->pages_found == 1; }, 5);
    hin({TestLevel::BACH_LINKS + 40, 560});
    bild_bei(
        "aufwind", [] { return true; }, 40);
    hin({2300, 600});
    bild_bei(
        "gespraech", [&] { return level_->_dialog->is_open(); }, 20);
    hin({TestLevel::GOAL + 10, 600});
    bild_bei(
        "ende", [&] { return level_->_endkarte_bereit; }, 10);
    EXPECT_TRUE(level_->finished);
}
