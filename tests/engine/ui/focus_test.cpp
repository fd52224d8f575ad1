/*
 * Drives keyboard, controller and mouse input through a UiRig and checks which control owns the
 * focus and which buttons fire. A Page supplies the buttons; input goes in through rig.key(),
 * pad(), tap() and click(), or through the event queue followed by frame() where queued work or
 * action state matters. The last two tests replace the page from inside a button's handler, while
 * that button is still sending its signal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/canvas_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/containers.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

/// A menu-like page: three entries, a 2-column grid of four small buttons, "Zurück".
struct Page {
    explicit Page(UiRig& rig, Node* parent = nullptr) {
        auto* column = rig.make<VBox>(parent);
        column->set_separation(10);
        column->set_custom_minimum_size({440, 0});
        for (const char* name : {"Los", "Tagebuch", "Einstellungen"})
            entries.push_back(rig.make<Button>(column, name));
        auto* grid = rig.make<GridContainer>(column);
        grid->set_columns(2);
        grid->set_separation(8, 8);
        for (const char* name : {"A", "B", "C", "D"}) {
            Button* b = rig.make<Button>(grid, name);
            b->set_size_flags_horizontal(SizeFlags::ExpandFill);
            small.push_back(b);
        }
        back = rig.make<Button>(column, "Zurück");
        // Navigation goes by where the controls lie, so they need their positions before the first
        // key.
        rig.layout();
    }
    // Plain pointers into the tree: destroying a Page frees no node, and the pointers dangle once
    // the column is gone.
    std::vector<Button*> entries, small;
    Button* back = nullptr;
};

TEST(FocusNavigation, ArrowKeysAndPadMoveToTheNearestControlInThatDirection) {
    UiRig rig;
    Page page(rig);
    ASSERT_TRUE(page.entries[0]->grab_focus());
    struct Step {
        bool pad;
        int code;  // Key or ControllerButton
        Control* expected;
    };
    // The grid reads A B over C D. The same tie occurs going up from "Zurück", where C wins over
    // D.
    const Step steps[] = {
        {false, static_cast<int>(Key::Down), page.entries[1]},
        {true, static_cast<int>(ControllerButton::DpadDown), page.entries[2]},
        {false, static_cast<int>(Key::Down), page.small[0]},  // tie: the first of the row
        {false, static_cast<int>(Key::Right), page.small[1]},
        {true, static_cast<int>(ControllerButton::DpadDown), page.small[3]},
        {false, static_cast<int>(Key::Left), page.small[2]},
        {false, static_cast<int>(Key::Down), page.back},
        {false, static_cast<int>(Key::Down), page.back},  // nothing below: stays, still taken
        {true, static_cast<int>(ControllerButton::DpadUp), page.small[2]},
        {false, static_cast<int>(Key::Up), page.small[0]},
        {false, static_cast<int>(Key::Up), page.entries[2]},
    };
    for (const Step& s : steps) {
        bool consumed = s.pad ? rig.pad(static_cast<ControllerButton>(s.code))
                              : rig.key(static_cast<Key>(s.code));
        EXPECT_TRUE(consumed);
        // Released after each step so that the next one is a new press, also when the same key
        // comes twice in a row.
        if (s.pad)
            rig.pad(static_cast<ControllerButton>(s.code), false);
        else
            rig.key(static_cast<Key>(s.code), false);
        EXPECT_EQ(rig.gui.focus_owner(), s.expected)
            << "after " << (s.pad ? "pad " : "key ") << s.code;
    }
    // A held key repeats the move.
    rig.key(Key::Up, true, true);
    EXPECT_EQ(rig.gui.focus_owner(), page.entries[1]);
}

TEST(FocusNavigation, ExplicitNeighbourAndFocusLostWithTheControl) {
    UiRig rig;
    Page page(rig);
    // Nothing lies above the first entry, so only the explicit neighbour can lead Up to "Zurück".
    page.entries[0]->set_focus_neighbor(Side::Top, page.back);
    page.entries[0]->grab_focus();
    rig.tap(Key::Up);
    EXPECT_EQ(rig.gui.focus_owner(), page.back);

    int exited = 0;
    page.back->focus_exited.connect([&] { ++exited; });
    // Hiding drops the focus at once and moves it to no other control.
    page.back->hide();
    EXPECT_EQ(rig.gui.focus_owner(), nullptr);
    EXPECT_EQ(exited, 1);
    // Without focus, navigation keys are the game's.
    EXPECT_FALSE(rig.key(Key::Up));
    page.entries[1]->set_disabled(true);
    EXPECT_FALSE(page.entries[1]->grab_focus());
}

TEST(FocusNavigation, AcceptPressesTheFocusedButtonAndTheGameDoesNotSeeThePress) {
    UiRig rig;
    rig.input.map().add_action("springen");
    // The action shares Space and A with the UI's accept, so a press could serve both.
    rig.input.map().action_add_key("springen", Key::Space);
    rig.input.map().action_add_button("springen", ControllerButton::A);
    Page page(rig);
    int presses = 0;
    page.entries[1]->pressed.connect([&] { ++presses; });
    page.entries[1]->grab_focus();
    // Queued and run through a frame, as the action state is read afterwards and must not have
    // seen the consumed press.
    rig.tree.push_event(std::make_unique<InputEventKey>(Key::Space, true));
    rig.frame();
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(rig.input.is_action_just_pressed("springen"));
    // The signal has already fired on key down; only the state waits for the release.
    EXPECT_EQ(page.entries[1]->state(), ButtonState::Pressed);  // held down
    rig.key(Key::Space, false);
    EXPECT_EQ(page.entries[1]->state(), ButtonState::Normal);
    // Key repeats do not press again; the pad's A does.
    rig.key(Key::Return, true, true);
    EXPECT_EQ(presses, 1);
    rig.pad(ControllerButton::A);
    EXPECT_EQ(presses, 2);
}

TEST(FocusNavigation, PausedTreeKeepsTheAlwaysMenuWorkingAndHoldsTheRest) {
    UiRig rig;
    auto* menu = rig.make<CanvasLayer>(nullptr, 50);
    // Always lets this layer run while the tree is paused; the HUD layer below keeps the default.
    menu->set_process_mode(ProcessMode::Always);
    Page page(rig, menu);
    auto* hud = rig.make<CanvasLayer>(nullptr, 10);
    auto* hud_button = rig.make<Button>(hud, "HUD");
    hud_button->set_position({1000, 600});
    rig.layout();
    int menu_presses = 0, hud_presses = 0;
    page.entries[1]->pressed.connect([&] { ++menu_presses; });
    hud_button->pressed.connect([&] { ++hud_presses; });

    rig.tree.set_paused(true);
    page.entries[0]->grab_focus();
    rig.tap(Key::Down);
    EXPECT_EQ(rig.gui.focus_owner(), page.entries[1]);
    rig.tap(Key::Return);
    EXPECT_EQ(menu_presses, 1);
    // The paused HUD takes no clicks and no focus.
    EXPECT_FALSE(rig.click(hud_button->view_rect().center()));
    EXPECT_EQ(hud_presses, 0);
    EXPECT_EQ(rig.gui.focus_owner(), page.entries[1]);
    EXPECT_TRUE(rig.click(page.entries[2]->view_rect().center()));
    EXPECT_EQ(rig.gui.focus_owner(), page.entries[2]);

    rig.tree.set_paused(false);
    // The same click works again, so pausing was all that blocked it.
    EXPECT_TRUE(rig.click(hud_button->view_rect().center()));
    EXPECT_EQ(hud_presses, 1);
}

TEST(FocusNavigation, DeferredGrabLandsOnTheRebuiltPage) {
    UiRig rig;
    auto page = std::make_unique<Page>(rig);
    page->entries[0]->grab_focus();
    // A handler frees the page it is on and builds the next one.
    page->back->pressed.connect([&] {
        // queue_free() delays the deletion, so the button outlives its own handler; until then old
        // and new page are both in the tree.
        page->back->parent()->queue_free();
        auto next = std::make_unique<Page>(rig);
        next->small[3]->grab_focus_deferred();
        // Destroys the old Page struct only; its nodes are left to queue_free().
        page = std::move(next);
    });
    page->back->grab_focus();
    rig.tree.push_event(std::make_unique<InputEventKey>(Key::Return, true));
    rig.frame();
    EXPECT_EQ(rig.gui.focus_owner(), page->small[3]);
    rig.tap(Key::Left);
    EXPECT_EQ(rig.gui.focus_owner(), page->small[2]);
}

TEST(FocusNavigation, AHandlerMayFreeItsPageAtOnce) {
    // Pages are rebuilt from inside their buttons' handlers; some free the old page at once.
    UiRig rig;
    auto page = std::make_unique<Page>(rig);
    auto rebuild = [&] {
        Node* column = page->back->parent();
        // Frees the column at once, with the emitting button inside it, so the button may not
        // touch itself after the signal returns.
        destroy_node(column->parent()->remove_child(column));
        page = std::make_unique<Page>(rig);
        page->back->grab_focus();
    };
    page->back->pressed.connect(rebuild);
    page->back->grab_focus();
    rig.tap(Key::Return);
    // A new page has no handlers, so rebuild is connected again before each round.
    page->back->pressed.connect(rebuild);
    rig.click(page->back->view_rect().center());
    // toggled is a signal of its own, which makes this the third path after the key press and the
    // click.
    page->back->set_toggle_mode(true);
    page->back->toggled.connect([&](bool) { rebuild(); });
    rig.tap(Key::Return);
    EXPECT_EQ(rig.gui.focus_owner(), page->back);
}

}  // namespace
}  // namespace engine::test
