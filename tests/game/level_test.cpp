#include <gtest/gtest.h>

#include "engine/render/parallax.h"
#include "tests/game/level_fixture.h"

using level_test::BauLevel;

namespace {
class LevelLeben : public level_test::LevelTest {};
}  // namespace

TEST_F(LevelLeben, ParallaxLayersStayBehindTheWorld) {
    engine::Parallax* vorher = nullptr;
    BauLevel* l = baue([&](BauLevel& b) {
        vorher = b.add_child(std::make_unique<engine::Parallax>());
        b._bedienung_anlegen();
    });
    EXPECT_EQ(vorher->z_index(), Level::Z_HINTERGRUND);
    const std::pair<int, int> cases[] = {{0, -10}, {5, -10}, {-10, -10}, {-12, -12}, {-15, -15}};
    for (auto [z, danach] : cases) {
        auto p = std::make_unique<engine::Parallax>();
        p->set_z_index(z);
        EXPECT_EQ(l->add_child(std::move(p))->z_index(), danach) << z;
    }
    // Other children keep their layer.
    auto n = std::make_unique<engine::Node2D>();
    n->set_z_index(3);
    EXPECT_EQ(l->add_child(std::move(n))->z_index(), 3);
}

TEST_F(LevelLeben, OnceIsTrueOncePerBuild) {
    BauLevel* l = baue({});
    EXPECT_TRUE(l->_once("a"));
    EXPECT_FALSE(l->_once("a"));
    EXPECT_TRUE(l->_once("b"));
    l = baue({});
    EXPECT_TRUE(l->_once("a"));
}
