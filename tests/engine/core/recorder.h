/*
 * Turns the callbacks a node gets into text lines, so a test can compare call order as a plain
 * list of strings.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/input_event.h"
#include "engine/core/node.h"

namespace test {

/// A node that writes every callback it gets into a shared log, as "name:hook".
class Recorder : public engine::Node {
public:
    Recorder(std::string name, std::vector<std::string>& log, bool handle_input = false)
        : Node(std::move(name)), log_(log), handle_input_(handle_input) {}

protected:
    void enter_tree() override { log_.push_back(name() + ":enter"); }
    void ready() override { log_.push_back(name() + ":ready"); }
    void exit_tree() override { log_.push_back(name() + ":exit"); }
    void process(double) override { log_.push_back(name() + ":process"); }
    void physics_process(double) override { log_.push_back(name() + ":physics"); }
    void input(engine::InputEvent& e) override {
        log_.push_back(name() + ":input");
        // Comes after the logging, so the node that stops an event still shows up in the log.
        if (handle_input_) e.set_handled();
    }
    void unhandled_input(engine::InputEvent&) override { log_.push_back(name() + ":unhandled"); }

private:
    // Held by reference: the vector must outlive the recorder, whose exit line can come as late as
    // the tree's destruction.
    std::vector<std::string>& log_;
    bool handle_input_;
};

inline constexpr double kFrame = 1.0 / 60.0;

}  // namespace test
