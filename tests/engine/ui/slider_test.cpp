/*
 * Checks how a slider turns values, keys and pointer positions into steps, and how a switch flips.
 * The slider rig records the value_changed signals in a list, so the tests see which changes were
 * told and in what order, not just the last value. The switch test uses the plain rig and a list
 * of its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/containers.h"
#include "engine/ui/slider.h"
#include "engine/ui/switch.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

struct SliderRig : UiRig {
    SliderRig() {
        slider = make<HSlider>(nullptr);
        slider->set_range(0, 1);
        slider->set_step(0.05);
        // The centre stays 17 px from both ends, which leaves 396 px of travel for the range 0 to
        // 1; the drag test computes its positions from that.
        slider->set_rect({100, 100, 430, 40});  // the knob's centre runs from 117 to 513
        layout();
        slider->value_changed.connect([this](double v) { seen.push_back(v); });
    }
    HSlider* slider;
    std::vector<double> seen;
};

TEST(Slider, ValuesSnapToStepsAndStayInTheRange) {
    SliderRig rig;
    // 0.324 is 6.48 steps and goes down to 6, 0.326 is 6.52 steps and goes up to 7.
    const std::pair<double, double> cases[] = {{0.31, 0.3}, {0.324, 0.3}, {0.326, 0.35},
                                               {-2, 0},     {7, 1},       {0.999, 1}};
    for (auto [in, out] : cases) {
        rig.slider->set_value_no_signal(in);
        // Compared exactly: a plain 6 * 0.05 gives 0.30000000000000004 and would fail.
        EXPECT_EQ(rig.slider->value(), out) << in;
    }
    EXPECT_TRUE(rig.seen.empty());
    rig.slider->set_value(0.5);
    rig.slider->set_value(0.51);  // snaps to the same step: nothing to tell
    EXPECT_EQ(rig.seen, (std::vector<double>{0.5}));
}

TEST(Slider, KeysStepWhileFocusedAndUpDownStillNavigate) {
    SliderRig rig;
    auto* below = rig.make<Switch>(nullptr, "Vorlesen");
    below->set_rect({100, 200, 300, 50});
    rig.layout();
    rig.slider->set_value_no_signal(0.8);
    rig.slider->grab_focus();
    rig.tap(Key::Right);
    rig.key(Key::Right, true, true);  // held: repeats
    rig.key(Key::Right, true, true);  // already at the end
    rig.key(Key::Right, false);
    rig.pad(ControllerButton::DpadLeft);
    // From 0.8 the tap leads to 0.85, the two repeats to 0.9 and 0.95, and the pad back to 0.9.
    EXPECT_EQ(rig.seen, (std::vector<double>{0.85, 0.9, 0.95, 0.9}));
    rig.tap(Key::Down);
    EXPECT_EQ(rig.gui.focus_owner(), below);
}

TEST(Slider, PointerDragTellsEveryStep) {
    SliderRig rig;
    rig.mouse({117 + 396 * 0.5, 120}, true);  // a press on the track jumps there
    EXPECT_EQ(rig.slider->value(), 0.5);
    EXPECT_TRUE(rig.slider->is_dragging());
    // 12.4 steps, so the value snaps to 0.6.
    rig.move({117 + 396 * 0.62, 130});
    rig.move({900, 400});  // far beyond the end, held all the same
    rig.mouse({900, 400}, false);
    EXPECT_FALSE(rig.slider->is_dragging());
    EXPECT_EQ(rig.seen, (std::vector<double>{0.5, 0.6, 1.0}));
}

TEST(Switch, FlipsOnEachPressAndStartsFromItsSetting) {
    UiRig rig;
    auto* s = rig.make<Switch>(nullptr, "Vollbild");
    s->set_position({10, 10});
    rig.layout();
    std::vector<bool> seen;
    s->toggled.connect([&](bool on) { seen.push_back(on); });
    // Set silently, so the list begins with the first flip, from on to off.
    s->set_pressed_no_signal(true);
    EXPECT_TRUE(s->is_pressed());
    s->grab_focus();
    rig.tap(Key::Return);
    rig.click(s->view_rect().center());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    // The switch makes room for itself beside the text.
    EXPECT_GT(s->size().x, s->theme_constant("switch_width") + 60);
}

}  // namespace
}  // namespace engine::test
