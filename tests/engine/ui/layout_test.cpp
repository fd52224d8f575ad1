/*
 * Lays out containers, anchored controls and labels and compares the resulting rectangles with
 * worked-out numbers. Each test builds a small tree in a UiRig, mostly of Blocks with a given
 * minimum size, and calls rig.layout() before it reads a rectangle, and again after changing
 * content or flags. Rectangles are relative to the parent, and the view measures 1280 x 720 until
 * a test changes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

struct BoxCase {
    const char* name;
    // mins, ratios, lefts and widths run in parallel, one entry per child.
    std::vector<double> mins;
    std::vector<double> ratios;  // 0: does not expand
    double width;
    double separation;
    BoxAlignment alignment;
    std::vector<double> lefts;
    std::vector<double> widths;
};

TEST(BoxLayout, ChildrenGetMinimumsThenExpandersShareTheRest) {
    // Ratios 1 : 3: 400 less two gaps and the fixed 50 leaves 330, so the shares are 82.5 and
    // 247.5; they become 83 and 247 so that the row still ends at 400. Share below minimum: 330
    // halves to 165, less than 300, so that child keeps 300 and the other gets the remaining 30.
    // Too narrow: both keep 100 and run past the box's 150.
    const BoxCase cases[] = {
        {"no expander, begin", {50, 60}, {0, 0}, 400, 10, BoxAlignment::Begin, {0, 60}, {50, 60}},
        {"no expander, centre",
         {50, 50},
         {0, 0},
         400,
         0,
         BoxAlignment::Center,
         {150, 200},
         {50, 50}},
        {"no expander, end", {50, 50}, {0, 0}, 400, 0, BoxAlignment::End, {300, 350}, {50, 50}},
        {"ratios 1 : 3",
         {50, 50, 50},
         {0, 1, 3},
         400,
         10,
         BoxAlignment::Begin,
         {0, 60, 153},
         {50, 83, 247}},
        {"share below minimum",
         {50, 300, 10},
         {0, 1, 1},
         400,
         10,
         BoxAlignment::Begin,
         {0, 60, 370},
         {50, 300, 30}},
        {"negative separation",
         {50, 50, 50},
         {0, 0, 0},
         400,
         -5,
         BoxAlignment::Begin,
         {0, 45, 90},
         {50, 50, 50}},
        {"too narrow", {100, 100}, {1, 1}, 150, 0, BoxAlignment::Begin, {0, 100}, {100, 100}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiRig rig;
        auto* box = rig.make<HBox>(nullptr);
        box->set_separation(c.separation);
        box->set_alignment(c.alignment);
        std::vector<Block*> kids;
        for (size_t i = 0; i < c.mins.size(); ++i) {
            auto* b = rig.make<Block>(box, Vec2{c.mins[i], 20});
            if (c.ratios[i] > 0) {
                b->set_size_flags_horizontal(SizeFlags::ExpandFill);
                b->set_stretch_ratio(c.ratios[i]);
            }
            kids.push_back(b);
        }
        box->set_size({c.width, 60});
        rig.layout();
        for (size_t i = 0; i < kids.size(); ++i) {
            EXPECT_EQ(kids[i]->position().x, c.lefts[i]) << "child " << i;
            EXPECT_EQ(kids[i]->size().x, c.widths[i]) << "child " << i;
            // Across the row a child fills the box by default, here from 20 to 60.
            EXPECT_EQ(kids[i]->size().y, 60) << "child " << i;
        }
    }
}

TEST(BoxLayout, ColumnMeasuresWithNegativeSeparationAndPlacesAcrossByFlags) {
    UiRig rig;
    auto* column = rig.make<VBox>(nullptr);
    column->set_separation(-4);
    auto* a = rig.make<Block>(column, Vec2{100, 30});
    auto* b = rig.make<Block>(column, Vec2{80, 40});
    auto* c = rig.make<Block>(column, Vec2{60, 50});
    b->set_size_flags_horizontal(SizeFlags::ShrinkCenter);
    c->set_size_flags_horizontal(SizeFlags::ShrinkEnd);
    rig.layout();
    // The height is 30 + 40 + 50 less two times 4. The widest child, a, sets the width; b is
    // centred in it at (100 - 80) / 2 = 10 and c ends at 100.
    EXPECT_EQ(column->size(), (Vec2{100, 112}));
    EXPECT_EQ(a->rect(), (Rect2{0, 0, 100, 30}));
    EXPECT_EQ(b->rect(), (Rect2{10, 26, 80, 40}));
    EXPECT_EQ(c->rect(), (Rect2{40, 62, 60, 50}));

    // A hidden child takes no room; a grown one pushes the rest down.
    b->hide();
    a->set_content({100, 60});
    rig.layout();
    // Only one gap is left: 60 + 50 - 4 = 106.
    EXPECT_EQ(column->size(), (Vec2{100, 106}));
    EXPECT_EQ(c->position().y, 56);
}

TEST(GridLayout, ColumnsTakeTheirWidestChildAndExpandingColumnsShareTheRest) {
    UiRig rig;
    auto* grid = rig.make<GridContainer>(nullptr);
    grid->set_columns(3);
    grid->set_separation(-2, 6);
    const Vec2 mins[] = {{40, 10}, {60, 20}, {30, 10}, {50, 30}, {20, 10}, {30, 5}, {10, 10}};
    std::vector<Block*> cells;
    for (Vec2 m : mins) cells.push_back(rig.make<Block>(grid, m));
    rig.layout();
    // Columns 50, 60, 30 wide; rows 20, 30, 10 tall.
    EXPECT_EQ(grid->size(), (Vec2{136, 72}));
    // Cell 4 is column 1, row 1: x = 50 - 2 = 48 and y = 20 + 6 = 26. It fills the whole cell, 60
    // x 30, though its minimum is 20 x 10.
    EXPECT_EQ(cells[4]->rect(), (Rect2{48, 26, 60, 30}));
    EXPECT_EQ(cells[6]->rect(), (Rect2{0, 62, 50, 10}));

    // One expanding cell makes its whole column expand: the extra 100 go to column 1, which widens
    // cell 1 as well and moves column 2 to 48 + 160 - 2 = 206.
    cells[4]->set_size_flags_horizontal(SizeFlags::ExpandFill);
    grid->set_size({236, 72});
    rig.layout();
    EXPECT_EQ(cells[1]->rect(), (Rect2{48, 0, 160, 20}));
    EXPECT_EQ(cells[5]->position().x, 206);
}

TEST(Anchors, PresetsPlaceControlsInTheViewAndGrowThemAwayFromTheirAnchors) {
    UiRig rig;
    auto* corner = rig.make<Block>(nullptr, Vec2{300, 200});
    corner->set_anchors_and_offsets_preset(LayoutPreset::BottomRight, {24, 20});
    auto* middle = rig.make<Block>(nullptr, Vec2{200, 100});
    middle->set_anchors_and_offsets_preset(LayoutPreset::Center);
    // A panel centred at the bottom, at least 1060 x 150, growing upward and to both sides.
    auto* story = rig.make<Block>(nullptr, Vec2{0, 0});
    story->set_anchors_preset(LayoutPreset::CenterBottom);
    // Offsets count from the anchor at (640, 720): left 640 - 530 = 110, top 720 - 172 = 548.
    story->set_offsets(-530, -172, 530, -22);
    story->set_grow_vertical(GrowDirection::Begin);
    story->set_grow_horizontal(GrowDirection::Both);
    rig.layout();
    EXPECT_EQ(corner->rect(), (Rect2{956, 500, 300, 200}));
    EXPECT_EQ(middle->rect(), (Rect2{540, 310, 200, 100}));
    EXPECT_EQ(story->rect(), (Rect2{110, 548, 1060, 150}));

    corner->set_content({400, 250});
    middle->set_content({301, 100});  // centred on whole pixels
    story->set_content({1100, 200});
    rig.layout();
    // The right and bottom edges stay put while the corner grows left and up. The middle one would
    // start at 489.5 and is rounded to 490; the story grows 20 to each side and 50 upward, its
    // bottom still at 698.
    EXPECT_EQ(corner->rect(), (Rect2{856, 450, 400, 250}));
    EXPECT_EQ(middle->rect(), (Rect2{490, 310, 301, 100}));
    EXPECT_EQ(story->rect(), (Rect2{90, 498, 1100, 200}));
}

TEST(Anchors, FullRectFollowsTheViewSize) {
    UiRig rig;
    auto* full = rig.make<Control>(nullptr);
    full->set_anchors_and_offsets_preset(LayoutPreset::FullRect, {10, 10});
    auto* child = rig.make<Block>(full, Vec2{50, 50});
    // Anchored to its parent, not the view: 1260 - 50 = 1210.
    child->set_anchors_and_offsets_preset(LayoutPreset::TopRight);
    int resized = 0;
    full->resized.connect([&] { ++resized; });
    Vec2 told;
    rig.gui.view_resized.connect([&](Vec2 s) { told = s; });
    rig.layout();
    EXPECT_EQ(full->rect(), (Rect2{10, 10, 1260, 700}));
    EXPECT_EQ(child->rect(), (Rect2{1210, 0, 50, 50}));
    rig.gui.set_view_size({1920, 1080});
    EXPECT_EQ(told, (Vec2{1920, 1080}));
    // No layout() call comes before this: set_view_size() arranges the tree itself.
    EXPECT_EQ(full->rect(), (Rect2{10, 10, 1900, 1060}));
    EXPECT_EQ(child->position().x, 1850);
    // Once for the first layout, once for the new view size.
    EXPECT_EQ(resized, 2);
}

TEST(ContainerLayout, PanelMarginsAndCentring) {
    UiRig rig;
    auto* centre = rig.make<CenterContainer>(nullptr);
    centre->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    auto* card = rig.make<PanelContainer>(centre);
    auto style = std::make_shared<StyleBoxFlat>();
    style->set_content_margins({74, 30, 74, 30});
    card->set_panel_style(style);
    auto* margins = rig.make<MarginContainer>(card);
    margins->set_margins({5, 6, 7, 8});
    auto* content = rig.make<Block>(margins, Vec2{100, 50});
    rig.layout();
    // From the inside out: 100 + 5 + 7 = 112, plus 74 on both sides is 260; 50 + 6 + 8 = 64, plus
    // 30 on both sides is 124.
    EXPECT_EQ(card->size(), (Vec2{260, 124}));
    EXPECT_EQ(card->position(), (Vec2{510, 298}));
    EXPECT_EQ(margins->rect(), (Rect2{74, 30, 112, 64}));
    EXPECT_EQ(content->rect(), (Rect2{5, 6, 100, 50}));
}

TEST(LabelLayout, WrappedHeightFollowsItsLinesAndLineSpacing) {
    UiRig rig;
    auto* column = rig.make<VBox>(nullptr);
    auto* label = rig.make<Label>(
        column, "Wimsel flattert über die Wiese und sucht Pips, der hinter den Blumen wartet.");
    label->set_font_size(22);
    label->set_autowrap(true);
    // This width is what the text wraps at.
    label->set_custom_minimum_size({200, 0});
    auto* below = rig.make<Block>(column, Vec2{10, 10});
    rig.layout();
    double line = label->theme_font().metrics(22).line_height;
    int lines = label->line_count();
    EXPECT_GE(lines, 3);
    EXPECT_EQ(label->size().y, lines * line);
    // The 4 is the column's separation when none is set.
    EXPECT_EQ(below->position().y, lines * line + 4);
    for (const TextLine& l : label->layout().lines()) EXPECT_LE(l.box.size.x, 200.0);

    label->set_line_spacing(-3);
    rig.layout();
    EXPECT_EQ(label->size().y, lines * line - 3 * (lines - 1));

    // Unwrapped, the label is as wide as its text on one line; empty, it keeps one line.
    label->set_autowrap(false);
    rig.layout();
    EXPECT_EQ(label->line_count(), 1);
    EXPECT_GT(label->size().x, 600.0);
    label->set_text("");
    rig.layout();
    // TextLayout has no lines for empty text, so the label has to supply this height itself.
    EXPECT_EQ(label->size().y, line);
}

}  // namespace
}  // namespace engine::test
