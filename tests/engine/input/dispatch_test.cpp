/*
 * Pushes a Space press into a small tree and checks who is offered it, and in which order. The
 * nodes and the GUI service append to one shared log, so the sequence of its entries is the
 * dispatch order. One test varies which of them marks the event handled, the other pauses the
 * tree. The log is compared only after a frame has run on the pushed event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/service.h"
#include "input_fixture.h"

using engine::InputEvent;
using engine::Key;
using engine::Node;

namespace {

using Log = std::vector<std::string>;

/// Notes every "jump" press it is offered as "name:phase", and takes it in the phase it is told.
struct Receiver : Node {
    Receiver(std::string name, Log& log, std::string takes = "")
        : Node(std::move(name)), log(log), takes(std::move(takes)) {}
    void input(InputEvent& e) override { offer(e, "input"); }
    void unhandled_input(InputEvent& e) override { offer(e, "unhandled"); }
    void offer(InputEvent& e, const std::string& phase) {
        if (!e.is_action_pressed("jump")) return;
        log.push_back(name() + ":" + phase);
        // The entry is logged first, so a receiver that takes the event is still the last one in
        // the log. An empty `takes` equals neither phase name, and the event goes on.
        if (phase == takes) e.set_handled();
    }
    Log& log;
    std::string takes;
};

struct GuiReceiver : engine::Service {
    GuiReceiver(Log& log, bool take) : log(log), take(take) {}
    void on_gui_event(InputEvent& e) override {
        if (!e.is_action_pressed("jump")) return;
        log.push_back("gui");
        if (take) e.set_handled();
    }
    Log& log;
    bool take;
};

}  // namespace

TEST(InputDispatch, ReverseTreeOrderThroughThePhasesUntilHandled) {
    struct Case {
        std::string taker;  // "name:phase" of the receiver that takes it
        Log expected;
    };
    const Case cases[] = {
        {"", {"c:input", "b:input", "a:input", "gui", "c:unhandled", "b:unhandled", "a:unhandled"}},
        {"b:input", {"c:input", "b:input"}},
        {"gui", {"c:input", "b:input", "a:input", "gui"}},
        {"b:unhandled", {"c:input", "b:input", "a:input", "gui", "c:unhandled", "b:unhandled"}},
    };
    for (const Case& c : cases) {
        Log log;
        test::InputRig rig;
        auto takes = [&](const std::string& name) {
            // With taker "b:input", takes("b") cuts off "b:" and leaves "input", while "a" and "c"
            // get an empty string. The taker "gui" has no colon, so no node takes the event and
            // only the service does.
            return c.taker.starts_with(name + ":") ? c.taker.substr(name.size() + 1) : "";
        };
        rig.tree.add_service(std::make_unique<GuiReceiver>(log, c.taker == "gui"));
        // a is an autoload before the scene b, which has the child c.
        rig.tree.add_autoload(std::make_unique<Receiver>("a", log, takes("a")));
        auto* b =
            rig.tree.set_scene_now(std::make_unique<Receiver>("b", log, takes("b")), "scenes/b");
        b->add_child(std::make_unique<Receiver>("c", log, takes("c")));
        rig.key(Key::Space, true);
        rig.frame();
        EXPECT_EQ(log, c.expected) << "taker " << c.taker;
    }
}

TEST(InputDispatch, PausedReceiversAreSkippedButTheStateFollows) {
    Log log;
    test::InputRig rig;
    auto* menu = rig.tree.add_autoload(std::make_unique<Receiver>("menu", log));
    // The menu keeps receiving during the pause, while the level stays in its default mode and
    // must log nothing.
    menu->set_process_mode(engine::ProcessMode::Always);
    rig.tree.set_scene_now(std::make_unique<Receiver>("level", log), "scenes/level");
    rig.tree.set_paused(true);
    rig.key(Key::Space, true);
    rig.frame();
    EXPECT_EQ(log, (Log{"menu:input", "menu:unhandled"}));
    EXPECT_TRUE(rig.input.is_action_pressed("jump"));
}
