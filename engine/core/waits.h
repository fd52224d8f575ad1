/*
 * Lets a coroutine that belongs to a node wait for a time span, a process frame or a physics tick.
 * Each awaiter finds the tree through the promise's owner node, registers a timer or a frame wait
 * there, and withdraws it in its destructor if the coroutine frame is destroyed while suspended.
 * In builds without asserts, a missing tree makes await_suspend return false and the coroutine
 * carries on at once.
 */
#pragma once

#include <coroutine>
#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/core/task.h"
#include "engine/core/timer.h"

namespace engine {

namespace detail {

template <class P>
SceneTree* tree_of(std::coroutine_handle<P> h) {
    Node* owner = h.promise().owner_node();
    assert(owner && owner->tree() && "this wait needs a coroutine that belongs to a node in the tree");
    return owner ? owner->tree() : nullptr;
}

class SecondsAwaiter {
public:
    explicit SecondsAwaiter(double s) : seconds_(s) {}
    SecondsAwaiter(SecondsAwaiter&&) = default;
    // After a normal resume await_resume has already emptied timer_, so this stops only a timer
    // that is still pending.
    ~SecondsAwaiter() {
        if (timer_) timer_->stop();
    }
    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        SceneTree* tree = tree_of(h);
        if (!tree) return false;
        timer_ = tree->create_timer(*h.promise().owner_node(), seconds_);
        inner_.emplace(timer_->timeout.operator co_await());
        inner_->await_suspend(h);
        return true;
    }
    void await_resume() { timer_.reset(); }

private:
    double seconds_;
    std::shared_ptr<Timer> timer_;
    // When a suspended frame is destroyed, this goes before timer_, while the timer and its signal
    // still exist; keep the member order.
    std::optional<Signal<>::Awaiter> inner_;
};

class FrameAwaiter {
public:
    explicit FrameAwaiter(bool physics) : physics_(physics) {}
    FrameAwaiter(FrameAwaiter&&) = default;
    ~FrameAwaiter() {
        // The wait is shared with the tree, so it is flagged rather than removed; its handle dies
        // with the coroutine frame.
        if (wait_) wait_->cancelled = true;
    }
    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        SceneTree* tree = tree_of(h);
        if (!tree) return false;
        wait_ = std::make_shared<FrameWait>();
        wait_->handle = h;
        wait_->owner = NodeAccess::anchor(*h.promise().owner_node());
        tree->add_frame_wait(wait_, physics_);
        return true;
    }
    void await_resume() { wait_.reset(); }

private:
    bool physics_;
    std::shared_ptr<FrameWait> wait_;
};

}  // namespace detail

/// Waits the given seconds on a timer bound to the coroutine's owner (paused with it).
inline detail::SecondsAwaiter seconds(double s) { return detail::SecondsAwaiter(s); }
/// Waits for the next process frame in which the owner can process.
inline detail::FrameAwaiter next_frame() { return detail::FrameAwaiter(false); }
/// Waits for the next physics tick in which the owner can process.
inline detail::FrameAwaiter next_physics_frame() { return detail::FrameAwaiter(true); }

}  // namespace engine
