#pragma once

namespace engine {

/// The base of every input event the tree dispatches. The concrete kinds live in engine/input.
/// A receiver that consumes an event marks it handled; dispatch stops there.
class InputEvent {
public:
    virtual ~InputEvent() = default;

    bool is_handled() const { return handled_; }
    void set_handled() { handled_ = true; }

private:
    bool handled_ = false;
};

}  // namespace engine
