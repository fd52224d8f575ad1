#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/core/signal.h"

namespace engine {

/// A one-shot timer bound to a node: it counts down only while the node can process, and is
/// dropped when the node is freed. Made by Node::create_timer or SceneTree::create_timer.
class Timer {
public:
    Signal<> timeout;

    double time_left() const { return left_; }
    bool has_fired() const { return fired_; }
    bool is_stopped() const { return stopped_; }
    /// The timer will never fire.
    void stop() { stopped_ = true; }

    auto operator co_await() { return timeout.operator co_await(); }

private:
    friend class SceneTree;
    Handle<Node> owner_;
    double left_ = 0.0;
    bool fired_ = false;
    bool stopped_ = false;
};

}  // namespace engine
