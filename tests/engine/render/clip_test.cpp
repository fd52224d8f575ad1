#include "render_fixture.h"

namespace engine::test {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};

TEST_F(RenderTest, ChildrenClipLimitsDescendantsNotTheItemItself) {
    auto* parent = add(drawing([](Canvas& c) { c.draw_rect({-20, -20, 10, 10}, kBlue); }));
    parent->set_position({100, 100});
    parent->set_children_clip(Rect2{0, 0, 200, 100});
    auto* child = add(drawing([](Canvas& c) { c.draw_rect({-50, -50, 400, 300}, kRed); }), parent);
    auto* inner = add(drawing([](Canvas& c) { c.draw_rect({0, 0, 400, 400}, kBlue); }), child);
    inner->set_position({150, 50});
    inner->set_children_clip(Rect2{0, 0, 10, 10});
    add(drawing([](Canvas& c) { c.draw_rect({0, 0, 20, 20}, kRed); }), inner);
    Image img = frame();
    EXPECT_TRUE(near_color(img.pixel(85, 85), kBlue));    // the parent's own drawing
    EXPECT_TRUE(near_color(img.pixel(95, 150), kBlack));  // the child, cut at the left
    EXPECT_TRUE(near_color(img.pixel(150, 150), kRed));
    EXPECT_TRUE(near_color(img.pixel(150, 205), kBlack));  // and at the bottom
    EXPECT_TRUE(near_color(img.pixel(280, 180), kBlue));   // the grandchild inside both clips
    EXPECT_TRUE(near_color(img.pixel(320, 180), kBlack));  // beyond the outer clip
    EXPECT_TRUE(near_color(img.pixel(255, 155), kRed));    // inside the nested clip
    EXPECT_TRUE(near_color(img.pixel(265, 165), kBlue));   // outside it: the grandchild shows
    // Clips follow the item: moved, the cut moves with it.
    parent->set_position({300, 100});
    img = frame();
    EXPECT_TRUE(near_color(img.pixel(295, 150), kBlack));
    EXPECT_TRUE(near_color(img.pixel(305, 150), kRed));
}

}  // namespace
}  // namespace engine::test
