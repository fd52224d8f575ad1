#pragma once

namespace engine {

class InputEvent;

/// A part of the platform that takes part in the frame without being a node (input state,
/// interface focus, physics world, renderer, audio). The tree calls the hooks in frame order.
class Service {
public:
    virtual ~Service() = default;

    /// An event arrives, before any node sees it.
    virtual void on_event(InputEvent& /*event*/) {}
    /// The interface phase, between the input and the unhandled phases.
    virtual void on_gui_event(InputEvent& /*event*/) {}
    /// The event has been through every phase (it may be handled now).
    virtual void after_event(InputEvent& /*event*/) {}
    virtual void physics_tick_begin(double /*dt*/) {}
    virtual void physics_tick_end(double /*dt*/) {}
    virtual void process_begin(double /*delta*/) {}
    /// After the frees and the scene change at the end of the frame.
    virtual void frame_end() {}
    virtual void draw() {}
};

}  // namespace engine
