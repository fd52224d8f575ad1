#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/canvas_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

/// Counts the events that reach the unhandled phase.
class Catcher : public Node {
  public:
    int clicks = 0;

  protected:
    void unhandled_input(InputEvent& e) override {
        if (dynamic_cast<InputEventMouseButton*>(&e)) ++clicks;
    }
};

Button* button_at(UiRig& rig, Rect2 r, Node* parent = nullptr) {
    auto* b = rig.make<Button>(parent, "Knopf");
    b->set_position(r.position);
    b->set_size(r.size);
    return b;
}

TEST(PointerInput, PressAndReleaseOnTheButtonPressItAndMovingOffCancels) {
    UiRig rig;
    Button* b = button_at(rig, {100, 100, 200, 60});
    rig.layout();
    int presses = 0;
    b->pressed.connect([&] { ++presses; });

    EXPECT_TRUE(rig.move({150, 120}));
    EXPECT_EQ(b->state(), ButtonState::Hover);
    EXPECT_TRUE(rig.mouse({150, 120}, true));
    EXPECT_EQ(b->state(), ButtonState::HoverPressed);
    EXPECT_TRUE(rig.move({500, 400}));  // held: the motion still belongs to the button
    EXPECT_EQ(b->state(), ButtonState::Normal);
    EXPECT_TRUE(rig.mouse({500, 400}, false));
    EXPECT_EQ(presses, 0);

    EXPECT_TRUE(rig.click({120, 150}));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(rig.gui.focus_owner(), b);  // a click takes the focus
    // A tap leaves no hover behind.
    rig.mouse({120, 150}, true, true);
    rig.mouse({120, 150}, false, true);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(b->state(), ButtonState::Normal);
}

TEST(PointerInput, MouseFiltersStopPassOrIgnore) {
    UiRig rig;
    auto* catcher = rig.make<Catcher>(nullptr);
    Button* under = button_at(rig, {0, 0, 300, 300});
    int presses = 0;
    under->pressed.connect([&] { ++presses; });
    // An ignoring full-screen holder and a label over the button let clicks through to it.
    auto* holder = rig.make<Control>(nullptr);
    holder->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    holder->set_mouse_filter(MouseFilter::Ignore);
    auto* label = rig.make<Label>(holder, "über dem Knopf");
    label->set_position({10, 10});
    // A stopping panel takes clicks though it does nothing with them.
    auto* panel = rig.make<Panel>(holder);
    panel->set_rect({400, 0, 300, 300});
    // A passing container over empty space hands clicks on to the game.
    auto* box = rig.make<VBox>(holder);
    box->set_rect({800, 0, 300, 300});
    rig.layout();

    EXPECT_TRUE(rig.click({20, 20}));
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(rig.click({500, 100}));
    EXPECT_FALSE(rig.click({900, 100}));
    EXPECT_FALSE(rig.click({1200, 600}));
    EXPECT_EQ(catcher->clicks, 4);  // two clicks, each a press and a release

    holder->set_mouse_filter(MouseFilter::Stop);
    EXPECT_TRUE(rig.click({1200, 600}));
    EXPECT_EQ(catcher->clicks, 4);
}

TEST(PointerInput, TheTopmostLayerAndLastSiblingWin) {
    UiRig rig;
    auto* top_layer = rig.make<CanvasLayer>(nullptr, 50);
    auto* low_layer = rig.make<CanvasLayer>(nullptr, 10);
    Button* low = button_at(rig, {0, 0, 200, 200}, low_layer);
    Button* high = button_at(rig, {100, 100, 200, 200}, top_layer);
    Button* sibling = button_at(rig, {150, 150, 50, 50}, top_layer);
    rig.layout();
    int l = 0, h = 0, s = 0;
    low->pressed.connect([&] { ++l; });
    high->pressed.connect([&] { ++h; });
    sibling->pressed.connect([&] { ++s; });
    rig.click({120, 120});
    rig.click({160, 160});
    rig.click({50, 50});
    EXPECT_EQ(l, 1);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(s, 1);
    top_layer->set_visible(false);
    rig.click({160, 160});
    EXPECT_EQ(l, 2);
}

TEST(ToggleButtons, AGroupKeepsExactlyOnePressed) {
    UiRig rig;
    auto group = std::make_shared<ButtonGroup>();
    auto* row = rig.make<HBox>(nullptr);
    std::vector<Button*> toggles;
    std::vector<int> toggled(3, 0);
    for (int i = 0; i < 3; ++i) {
        Button* b = rig.make<Button>(row, "Stufe");
        b->set_button_group(group);
        b->toggled.connect([&toggled, i](bool) { ++toggled[i]; });
        toggles.push_back(b);
    }
    rig.layout();
    // Built from the saved setting: pressed without a signal.
    toggles[1]->set_pressed_no_signal(true);
    EXPECT_EQ(group->pressed_button(), toggles[1]);
    EXPECT_EQ(toggled, (std::vector<int>{0, 0, 0}));

    rig.click(toggles[0]->view_rect().center());
    EXPECT_EQ(group->pressed_button(), toggles[0]);
    EXPECT_FALSE(toggles[1]->is_pressed());
    EXPECT_EQ(toggled, (std::vector<int>{1, 1, 0}));

    // Pressing the pressed one leaves it pressed, but it is still a press.
    int presses = 0;
    toggles[0]->pressed.connect([&] { ++presses; });
    toggles[0]->grab_focus();
    rig.tap(Key::Return);
    EXPECT_TRUE(toggles[0]->is_pressed());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(toggled, (std::vector<int>{1, 1, 0}));

    rig.tap(Key::Right);
    rig.tap(Key::Right);
    rig.tap(Key::Return);
    EXPECT_EQ(group->pressed_button(), toggles[2]);
    EXPECT_EQ(toggled, (std::vector<int>{2, 1, 1}));

    // A button that leaves the group no longer counts.
    toggles[2]->queue_free();
    rig.frame();
    EXPECT_EQ(group->buttons().size(), 2u);
    EXPECT_EQ(group->pressed_button(), nullptr);
}

TEST(ToggleButtons, AToggleOutsideAGroupFlips) {
    UiRig rig;
    Button* b = button_at(rig, {0, 0, 100, 40});
    b->set_toggle_mode(true);
    rig.layout();
    std::vector<bool> seen;
    b->toggled.connect([&](bool on) { seen.push_back(on); });
    rig.click({50, 20});
    rig.click({50, 20});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    b->set_disabled(true);
    EXPECT_TRUE(rig.click({50, 20}));  // taken, but nothing happens
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace engine::test
