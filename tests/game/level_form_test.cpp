/*
 * Checks the level's shape rules as plain functions, without a scene tree: ground outlines from
 * two ends, plant groups from a place, and a start point from text. Each table gives the input and
 * the full expected result, so a changed distance or pick shows up at the row concerned.
 */
#include "scripts/level_form.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

using engine::Vec2;
using level_form::Pflanze;

TEST(LevelForm, TerrainOfOneAndOfTwoSegments) {
    struct Case {
        double von, bis;
        bool links, rechts;
        std::vector<Vec2> gras, erde;
    };
    // level_end 5000: one segment beyond both ends; then the two halves of a gap at 1500..1700.
    const Case cases[] = {
        {-200,
         5200,
         false,
         false,
         {{-200, 600}, {5200, 600}},
         {{-200, 1020}, {-200, 600}, {5200, 600}, {5200, 1020}}},
        {-200,
         1500,
         false,
         true,
         {{-200, 600}, {1250, 600}},
         {{-200, 1020}, {-200, 600}, {1466, 600}, {1500, 640}, {1482, 1020}}},
        {1700,
         5200,
         true,
         false,
         {{1950, 600}, {5200, 600}},
         {{1718, 1020}, {1700, 640}, {1734, 600}, {5200, 600}, {5200, 1020}}},
    };
    for (const Case& c : cases) {
        level_form::SegmentForm f = level_form::segment_form(c.von, c.bis, 5000);
        EXPECT_EQ(f.bank_links, c.links) << c.von;
        EXPECT_EQ(f.bank_rechts, c.rechts) << c.von;
        EXPECT_EQ(f.gras, c.gras) << c.von;
        EXPECT_EQ(f.erde, c.erde) << c.von;
        EXPECT_EQ(f.kante_links.empty(), !c.links);
        EXPECT_EQ(f.kante_rechts.empty(), !c.rechts);
    }
    auto f = level_form::segment_form(1700, 5200, 5000);
    // The edge line starts at 650, 10 below the bank's corner. It follows the direction of the
    // outline: up on the left, down on the right.
    EXPECT_EQ(f.kante_links, (std::vector<Vec2>{{1718, 1020}, {1700, 650}}));
    f = level_form::segment_form(-200, 1500, 5000);
    EXPECT_EQ(f.kante_rechts, (std::vector<Vec2>{{1500, 650}, {1482, 1020}}));
}

TEST(LevelForm, PlantGroups) {
    constexpr std::array<std::string_view, 3> drei = {"a", "b", "c"};
    constexpr std::array<std::string_view, 1> eine = {"a"};
    struct Case {
        double x;
        std::span<const std::string_view> blumen;
        std::vector<Pflanze> pflanzen;
    };
    // s is x / 10 rounded down. The grasses go by s mod 4 and (s + 2) mod 4, and an even s adds a
    // second flower at x + 66. The first flower's scale is 0.17 + 0.015 * (s mod 3), even with a
    // single kind: -1234 gives s = -124, which is 2 mod 3, hence 0.2.
    const Case cases[] = {
        // s = 123: odd, so no second flower.
        {1234, drei, {{"gras_4", 1200, 0.14}, {"a", 1234, 0.17}, {"gras_2", 1270, 0.13}}},
        {0, drei, {{"gras_1", -34, 0.14}, {"a", 0, 0.17}, {"gras_3", 36, 0.13}, {"c", 66, 0.14}}},
        // s = floor(-1.5) = -2, picked as 2 mod 4, 1 mod 3 and 0 mod 3.
        {-15,
         drei,
         {{"gras_3", -49, 0.14}, {"b", -15, 0.185}, {"gras_1", 21, 0.13}, {"a", 51, 0.14}}},
        {-1234,
         eine,
         {{"gras_1", -1268, 0.14}, {"a", -1234, 0.2}, {"gras_3", -1198, 0.13}, {"a", -1168, 0.14}}},
        {500, {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<Pflanze> p = level_form::cluster(c.x, c.blumen);
        // The loop indexes both lists, so differing lengths must end the test here.
        ASSERT_EQ(p.size(), c.pflanzen.size()) << c.x;
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].name, c.pflanzen[i].name) << c.x << " " << i;
            EXPECT_DOUBLE_EQ(p[i].x, c.pflanzen[i].x) << c.x << " " << i;
            EXPECT_NEAR(p[i].art_scale, c.pflanzen[i].art_scale, 1e-12) << c.x << " " << i;
        }
    }
    // No integer type could hold s for such an x; the answer is an empty group.
    EXPECT_TRUE(level_form::cluster(1e300, drei).empty());
}

TEST(LevelForm, StartPointNeedsTwoFiniteNumbers) {
    // Spaces around a number and a leading plus are accepted, but each part must be a complete
    // number and there must be exactly two. 1e400 looks like a number yet exceeds the range of
    // double, so it is refused like inf.
    const std::pair<const char*, std::optional<Vec2>> cases[] = {
        {"2400,300", Vec2{2400, 300}},
        {" 2400 , 300 ", Vec2{2400, 300}},
        {"-50.5,+120", Vec2{-50.5, 120}},
        {"2400", std::nullopt},
        {"2400,", std::nullopt},
        {",300", std::nullopt},
        {"a,b", std::nullopt},
        {"2400,300,5", std::nullopt},
        {"nan,300", std::nullopt},
        {"2400,inf", std::nullopt},
        {"1e400,300", std::nullopt},
        {"", std::nullopt},
    };
    for (auto [text, punkt] : cases) EXPECT_EQ(level_form::start_punkt(text), punkt) << text;
}
