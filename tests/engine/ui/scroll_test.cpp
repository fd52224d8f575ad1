#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/containers.h"
#include "engine/ui/scroll_area.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

/// A 300 px high area over a list of twelve 50 px buttons 10 px apart (710 px), then a button
/// below the area.
struct ScrollRig : UiRig {
    ScrollRig() {
        auto* column = make<VBox>(nullptr);
        area = make<ScrollArea>(column);
        area->set_custom_minimum_size({400, 300});
        list = make<VBox>(area);
        list->set_separation(10);
        for (int i = 0; i < 12; ++i) {
            Button* b = make<Button>(list, "Eintrag");
            b->set_custom_minimum_size({0, 50});
            entries.push_back(b);
        }
        back = make<Button>(column, "Zurück");
        layout();
    }
    ScrollArea* area;
    VBox* list;
    std::vector<Button*> entries;
    Button* back;
};

TEST(ScrollArea, FollowsTheFocusThroughItsContent) {
    ScrollRig rig;
    EXPECT_EQ(rig.area->max_scroll(), 410);
    rig.entries[0]->grab_focus();
    for (int i = 0; i < 7; ++i) rig.tap(Key::Down);
    rig.layout();
    EXPECT_EQ(rig.gui.focus_owner(), rig.entries[7]);
    // Entry 7 spans 420..470 in the list: scrolled so that it shows with a margin below.
    EXPECT_EQ(rig.area->scroll(), 470 + 8 - 300);
    Rect2 shown = rig.entries[7]->view_rect();
    EXPECT_LE(shown.bottom(), rig.area->view_rect().bottom());
    for (int i = 0; i < 7; ++i) rig.tap(Key::Up);
    rig.layout();
    EXPECT_EQ(rig.area->scroll(), 0);
    // A focus grabbed on a page being built scrolls once the page is laid out.
    rig.entries[11]->grab_focus_deferred();
    rig.frame();
    EXPECT_EQ(rig.area->scroll(), 410);
}

TEST(ScrollArea, KeysScrollItWhenFocusedThenMoveOnAtTheEnd) {
    ScrollRig rig;
    rig.area->grab_focus();
    for (int i = 0; i < 10; ++i) rig.tap(Key::Down);  // 40 px a press: 410 after 11
    EXPECT_EQ(rig.area->scroll(), 400);
    EXPECT_EQ(rig.gui.focus_owner(), rig.area);
    rig.tap(Key::Down);
    EXPECT_EQ(rig.area->scroll(), 410);
    rig.tap(Key::Down);
    EXPECT_EQ(rig.gui.focus_owner(), rig.back);
    // From outside, the entries the area hides are out of reach: below "Zurück" is nothing.
    rig.area->set_scroll(0);
    rig.layout();
    rig.tap(Key::Down);
    EXPECT_EQ(rig.gui.focus_owner(), rig.back);
}

TEST(ScrollArea, WheelAndDragScrollAlsoOverItsButtons) {
    ScrollRig rig;
    int pressed = 0;
    rig.entries[1]->pressed.connect([&] { ++pressed; });
    Vec2 on_entry = rig.entries[1]->view_rect().center();
    EXPECT_TRUE(rig.send(InputEventMouseWheel({0, -2}, on_entry)));
    EXPECT_EQ(rig.area->scroll(), 80);
    rig.send(InputEventMouseWheel({0, 5}, on_entry));
    EXPECT_EQ(rig.area->scroll(), 0);

    // A finger on a button that moves up drags the content and presses nothing.
    Vec2 start = rig.entries[1]->view_rect().center();
    rig.mouse(start, true, true);
    rig.move(start + Vec2{0, -4});
    EXPECT_EQ(rig.area->scroll(), 0);  // not yet a drag
    rig.move(start + Vec2{0, -30});
    rig.move(start + Vec2{0, -120});
    rig.mouse(start + Vec2{0, -120}, false, true);
    EXPECT_EQ(rig.area->scroll(), 120);
    EXPECT_EQ(pressed, 0);
    // A tap still presses.
    rig.click(rig.entries[4]->view_rect().center());
    rig.entries[4]->pressed.connect([&] { ++pressed; });
    rig.click(rig.entries[4]->view_rect().center());
    EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace engine::test
