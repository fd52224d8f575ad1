/*
 * Checks what the input state reports for actions held by keys, a stick, controller buttons or
 * code. Pushed events count once a frame dispatches them, while dispatch_event() and
 * action_press() take effect at once. Held state and strength can be read at any point, but the
 * just_ queries answer for a single frame, so the tests run frames between them. The rig already
 * has "jump" on Space and the controller's A; the walk actions are added where a test needs them.
 */
#include <gtest/gtest.h>

#include <string>

#include "input_fixture.h"

using engine::ControllerAxis;
using engine::ControllerButton;
using engine::Key;

namespace {

/// Left and right on the left stick's x axis, with the game's dead zone.
void add_walk_actions(engine::InputMap& map) {
    // Both actions read the same axis with opposite signs, so the stick gives strength to only one
    // of them at a time. The 0.4 is the dead zone.
    map.add_action("left", 0.4);
    map.action_add_key("left", Key::Left);
    map.action_add_axis("left", ControllerAxis::LeftX, -1);
    map.add_action("right", 0.4);
    map.action_add_key("right", Key::Right);
    map.action_add_axis("right", ControllerAxis::LeftX, +1);
}

}  // namespace

TEST(ActionState, AxisStrengthAfterTheDeadZone) {
    struct Case {
        double value;
        bool right_pressed;
        double right, axis;
        bool event_presses_right;  // when the stick comes from rest
    };
    // Strength is rescaled past the dead zone: 0.7 gives (0.7 - 0.4) / (1 - 0.4) = 0.5, while
    // exactly 0.4 still counts as rest. The axis is right minus left, so -0.7 gives 0 - 0.5 =
    // -0.5.
    for (Case c : {Case{0.0, false, 0.0, 0.0, false}, Case{0.3, false, 0.0, 0.0, false},
                   Case{0.4, false, 0.0, 0.0, false}, Case{0.7, true, 0.5, 0.5, true},
                   Case{1.0, true, 1.0, 1.0, true}, Case{-0.7, false, 0.0, -0.5, false},
                   Case{-1.0, false, 0.0, -1.0, false}}) {
        // A new rig for each value makes every event start from a stick at rest; with a shared
        // one, 1.0 after 0.7 would be no press.
        test::InputRig rig;
        add_walk_actions(rig.input.map());
        engine::InputEventControllerAxis event(ControllerAxis::LeftX, c.value);
        rig.tree.dispatch_event(event);
        EXPECT_EQ(rig.input.is_action_pressed("right"), c.right_pressed) << c.value;
        EXPECT_DOUBLE_EQ(rig.input.get_action_strength("right"), c.right) << c.value;
        EXPECT_DOUBLE_EQ(rig.input.get_axis("left", "right"), c.axis) << c.value;
        EXPECT_EQ(event.is_action_pressed("right"), c.event_presses_right) << c.value;
    }
}

TEST(ActionState, StickEventsPressOnceWhenTheyCrossTheDeadZone) {
    test::InputRig rig;
    add_walk_actions(rig.input.map());
    // An edge depends on where the stick was before, so all values go through one rig. The plain
    // match is asked last: "move" means the event belongs to the action but crosses nothing. That
    // includes 0.2 and 0.0, where the action is not pressed; only the negative side is no match at
    // all.
    auto edge_of = [&](double value) {
        engine::InputEventControllerAxis e(ControllerAxis::LeftX, value);
        rig.tree.dispatch_event(e);
        return e.is_action_pressed("right")    ? "press"
               : e.is_action_released("right") ? "release"
               : e.is_action("right")          ? "move"
                                               : "-";
    };
    std::vector<std::string> edges;
    for (double v : {0.2, 0.5, 0.8, 0.9, 0.3, 0.0, -0.6}) edges.push_back(edge_of(v));
    EXPECT_EQ(edges,
              (std::vector<std::string>{"move", "press", "move", "move", "release", "move", "-"}));
}

TEST(ActionState, StrongestSourceWinsAndEachSourceHoldsOnItsOwn) {
    test::InputRig rig;
    add_walk_actions(rig.input.map());
    rig.axis(ControllerAxis::LeftX, 0.7);
    rig.frame();
    // The stick alone gives 0.5, as 0.7 lies halfway between the dead zone and the end. The code
    // press is a source of its own and counts without a frame.
    rig.input.action_press("right", 0.8);
    EXPECT_DOUBLE_EQ(rig.input.get_action_strength("right"), 0.8);
    rig.key(Key::Right, true);
    rig.frame();
    EXPECT_DOUBLE_EQ(rig.input.get_action_strength("right"), 1.0);
    // Letting go of the key leaves the code press; ending that leaves the stick.
    rig.key(Key::Right, false);
    rig.frame();
    EXPECT_DOUBLE_EQ(rig.input.get_action_strength("right"), 0.8);
    rig.input.action_release("right");
    EXPECT_DOUBLE_EQ(rig.input.get_action_strength("right"), 0.5);
    EXPECT_TRUE(rig.input.is_action_pressed("right"));
}

TEST(ActionState, RepeatedCodePressMakesNoNewEdge) {
    test::InputRig rig;
    rig.input.action_press("jump");
    rig.frame();
    EXPECT_TRUE(rig.input.is_action_just_pressed("jump"));
    rig.input.action_press("jump");  // the touch buttons press again every frame
    rig.frame();
    // The action was never let go, so the second press changes nothing and only the held state
    // remains.
    EXPECT_FALSE(rig.input.is_action_just_pressed("jump"));
    EXPECT_TRUE(rig.input.is_action_pressed("jump"));
}

TEST(ActionState, InjectedActionEventsPressAndRelease) {
    test::InputRig rig;
    rig.tree.push_event(std::make_unique<engine::InputEventAction>("jump", true));
    EXPECT_FALSE(rig.input.is_action_pressed("jump"));  // only once it is dispatched
    rig.frame();
    EXPECT_TRUE(rig.input.is_action_pressed("jump"));
    EXPECT_TRUE(rig.input.is_action_just_pressed("jump"));
    rig.tree.push_event(std::make_unique<engine::InputEventAction>("jump", false));
    rig.frame();
    EXPECT_FALSE(rig.input.is_action_pressed("jump"));
    EXPECT_TRUE(rig.input.is_action_just_released("jump"));
}

TEST(ActionState, RebuildingAHeldActionKeepsItHeldWithoutEdges) {
    test::InputRig rig;
    rig.key(Key::Space, true);
    rig.frame();
    // This second frame lets the press edge pass, so an edge seen after the rebuild could only
    // come from the rebuild.
    rig.frame();
    auto& map = rig.input.map();
    // Rebuilt with the held key among its keys: still held, no new press, no release.
    map.action_erase_events("jump");
    // Between the erase and these calls the action has no binding at all; that gap must not show
    // up as a release.
    map.action_add_key("jump", Key::K);
    map.action_add_key("jump", Key::Space);
    rig.frame();
    EXPECT_TRUE(rig.input.is_action_pressed("jump"));
    EXPECT_FALSE(rig.input.is_action_just_pressed("jump"));
    EXPECT_FALSE(rig.input.is_action_just_released("jump"));
    // Rebuilt without it: let go at once; the key's later release means nothing to it.
    map.action_erase_events("jump");
    map.action_add_key("jump", Key::K);
    // Read without a frame in between: the hold has to end with the rebuild, not with the next
    // event.
    EXPECT_FALSE(rig.input.is_action_pressed("jump"));
    rig.key(Key::Space, false);
    rig.frame();
    EXPECT_FALSE(rig.input.is_action_just_released("jump"));
    rig.key(Key::K, true);
    rig.frame();
    EXPECT_TRUE(rig.input.is_action_just_pressed("jump"));
}

TEST(ActionState, UnpluggedControllerLetsGo) {
    test::InputRig rig;
    rig.tree.push_event(std::make_unique<engine::InputEventControllerConnection>(3, true));
    // The last argument is the controller's number, the same 3 as in the connection event, so
    // unplugging that one can find what it holds.
    rig.button(ControllerButton::A, true, 3);
    rig.frame();
    EXPECT_EQ(rig.input.connected_controller_count(), 1);
    EXPECT_TRUE(rig.input.is_action_pressed("jump"));
    // No button release is sent. Losing the controller has to end what it held, and that counts as
    // a release edge like any other.
    rig.tree.push_event(std::make_unique<engine::InputEventControllerConnection>(3, false));
    rig.frame();
    EXPECT_EQ(rig.input.connected_controller_count(), 0);
    EXPECT_FALSE(rig.input.is_action_pressed("jump"));
    EXPECT_TRUE(rig.input.is_action_just_released("jump"));
}

TEST(ActionState, BadNamesAndNumbersReadAsNothing) {
    test::InputRig rig;
    rig.input.set_report_unknown_actions(true);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(rig.input.is_action_pressed("no_such_action"));
    EXPECT_FALSE(rig.input.is_action_just_pressed("no_such_action"));
    rig.input.action_press("no_such_action");
    std::string err = testing::internal::GetCapturedStderr();
    // Three calls used the unknown name but only one line is expected, so a name is not reported
    // again on each query.
    EXPECT_EQ(err, "[input] unknown action: no_such_action\n");

    // Numbers outside the platform's range, from code, touch nothing.
    rig.input.map().action_add_key("jump", static_cast<Key>(4000));
    rig.input.map().action_add_button("jump", static_cast<ControllerButton>(99));
    // Still just the rig's own two bindings, Space and A.
    EXPECT_EQ(rig.input.map().find("jump")->bindings.size(), 2u);
    engine::InputEventKey key(static_cast<Key>(4000), true);
    engine::InputEventControllerButton button(static_cast<ControllerButton>(-1), true);
    engine::InputEventControllerAxis axis(static_cast<ControllerAxis>(7), 1.0);
    // The list type is spelled out because the three pointers have different types. dispatch_event
    // takes a reference, so these events can live on the stack, unlike those for push_event, which
    // takes ownership.
    for (engine::InputEvent* e : std::initializer_list<engine::InputEvent*>{&key, &button, &axis})
        rig.tree.dispatch_event(*e);
    // Goes through all actions and not just "jump", because a number out of range must not press a
    // different one either.
    for (const auto& [name, action] : rig.input.map().actions())
        EXPECT_FALSE(rig.input.is_action_pressed(name)) << name;
}
