#include "engine/render/scene_canvas.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};

TEST_F(RenderTest, RoundedRectCutsOnlyItsRoundCornersWithSoftEdges) {
    add(drawing([](Canvas& c) {
        c.draw_rounded_rect({100, 100, 200, 100}, {40, 0, 10, 100}, kRed);
        c.draw_rounded_rect({400, 100, 100, 100}, CornerRadii::all(30), kRed, false);
    }));
    Image img = frame();
    EXPECT_TRUE(near_color(img.pixel(200, 150), kRed));
    EXPECT_TRUE(near_color(img.pixel(103, 103), kBlack));  // round top left
    EXPECT_TRUE(near_color(img.pixel(298, 101), kRed));    // sharp top right
    EXPECT_TRUE(near_color(img.pixel(298, 198), kBlack));  // bottom right rounded
    // Radii of 10 + 100 on the bottom side shrink to fit: the bottom left is still round.
    EXPECT_TRUE(near_color(img.pixel(104, 196), kBlack));
    // On the round corner's arc the edge is soft: some pixel between inside and outside is
    // neither background nor full colour.
    bool soft = false;
    for (int i = 0; i < 30 && !soft; ++i) {
        float r = img.pixel(100 + i, 100 + i).r;
        soft = r > 0.15f && r < 0.85f;
    }
    EXPECT_TRUE(soft);
    EXPECT_TRUE(near_color(img.pixel(402, 102), kBlack));
    EXPECT_TRUE(near_color(img.pixel(450, 150), kRed));
}

TEST_F(RenderTest, RoundedBorderLeavesTheInsideAndHasItsOwnWidthPerSide) {
    add(drawing([](Canvas& c) {
        c.draw_rounded_border({100, 100, 300, 200}, CornerRadii::all(20), {12, 2, 4, 4}, kBlue);
    }));
    Image img = frame();
    EXPECT_TRUE(near_color(img.pixel(106, 200), kBlue));   // inside the 12 px left side
    EXPECT_TRUE(near_color(img.pixel(250, 106), kBlack));  // below the 2 px top side
    EXPECT_TRUE(near_color(img.pixel(250, 100), kBlue));
    EXPECT_TRUE(near_color(img.pixel(250, 200), kBlack));  // the inside stays empty
    EXPECT_TRUE(near_color(img.pixel(398, 200), kBlue));
}

TEST_F(RenderTest, RoundedShadowFadesOutwardFromInsideTheEdge) {
    SceneCanvas::of(tree()).set_clear_color({1, 1, 1, 1});
    add(drawing([](Canvas& c) {
        c.draw_rounded_shadow({200, 200, 200, 100}, CornerRadii::all(10), 20, kBlack);
    }));
    Image img = frame();
    auto dark = [&](int x) { return 1.0f - img.pixel(x, 250).r; };
    EXPECT_GT(dark(300), 0.97f);
    EXPECT_GT(dark(405), 0.05f);
    EXPECT_LT(dark(405), dark(395));
    EXPECT_LT(dark(412), dark(405));
    EXPECT_LT(dark(421), 0.02f);
}

}  // namespace
}  // namespace engine::test
