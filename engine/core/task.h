#pragma once

#include <cassert>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/node.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

/// The node a newly made coroutine belongs to when none of its arguments is a node: the node
/// whose callback or coroutine is running.
Node* current_owner();
void set_current_owner(Node* node);

/// Restores the previous current owner when it goes out of scope.
class OwnerScope {
public:
    explicit OwnerScope(Node* node) : previous_(current_owner()) { set_current_owner(node); }
    ~OwnerScope() { set_current_owner(previous_); }
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;

private:
    Node* previous_;
};

template <class A>
Node* as_node(A& a) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_base_of_v<Node, D>)
        return static_cast<Node*>(const_cast<D*>(&a));
    else if constexpr (std::is_pointer_v<D>) {
        using P = std::remove_cv_t<std::remove_pointer_t<D>>;
        if constexpr (std::is_base_of_v<Node, P>)
            return static_cast<Node*>(const_cast<P*>(a));
        else
            return nullptr;
    } else
        return nullptr;
}

/// The first argument that is a node (for member coroutines that is the object itself).
template <class... A>
Node* find_owner(A&... args) {
    Node* found = nullptr;
    ((found = found ? found : as_node(args)), ...);
    return found ? found : current_owner();
}

template <class T>
struct TaskState {
    std::optional<T> value;
    bool done = false;
    std::coroutine_handle<> continuation;
};
template <>
struct TaskState<void> {
    bool done = false;
    std::coroutine_handle<> continuation;
};

/// What every coroutine frame shares: its link in the owner's list and the owner bookkeeping.
struct PromiseBase : TaskLink {
    std::coroutine_handle<> self;
    std::shared_ptr<Anchor> owner;
    Node* outer_owner = nullptr;

    void attach(Node* node) {
        if (!node) return;
        owner = NodeAccess::anchor(*node);
        NodeAccess::tasks(*node).push(this);
    }
    ~PromiseBase() { TaskList::unlink(this); }
    Node* owner_node() const { return owner ? owner->node : nullptr; }
    // The coroutine's owner is the current owner while its body runs.
    void enter() {
        outer_owner = current_owner();
        set_current_owner(owner_node());
    }
    void leave() { set_current_owner(outer_owner); }
};

template <class A>
decltype(auto) get_awaiter(A&& a) {
    if constexpr (requires { std::forward<A>(a).operator co_await(); })
        return std::forward<A>(a).operator co_await();
    else
        return std::forward<A>(a);
}

/// Wraps every co_await of a task so the current owner follows suspension and resumption.
template <class Aw>
struct OwnedAwait {
    Aw aw;
    PromiseBase* promise;

    bool await_ready() { return aw.await_ready(); }
    template <class H>
    auto await_suspend(H h) {
        promise->leave();
        using R = decltype(aw.await_suspend(h));
        if constexpr (std::is_same_v<R, bool>) {
            bool suspended = aw.await_suspend(h);
            if (!suspended) promise->enter();
            return suspended;
        } else {
            return aw.await_suspend(h);
        }
    }
    decltype(auto) await_resume() {
        promise->enter();
        return aw.await_resume();
    }
};

struct InitialAwaiter {
    PromiseBase* promise;
    bool await_ready() const noexcept { return true; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept { promise->enter(); }
};

template <class State>
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
        P& p = h.promise();
        p.leave();
        std::shared_ptr<State> state = p.state;
        state->done = true;
        std::coroutine_handle<> next = std::exchange(state->continuation, {});
        h.destroy();
        return next ? next : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

template <class T>
struct PromiseCommon : PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    template <class... A>
    PromiseCommon(A&... args) {
        attach(find_owner(args...));
    }
    Task<T> get_return_object();
    InitialAwaiter initial_suspend() noexcept { return {this}; }
    FinalAwaiter<TaskState<T>> final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }

    template <class A>
    auto await_transform(A&& a) {
        using Aw = decltype(get_awaiter(std::forward<A>(a)));
        return OwnedAwait<Aw>{get_awaiter(std::forward<A>(a)), this};
    }
};

template <class T>
struct Promise : PromiseCommon<T> {
    using PromiseCommon<T>::PromiseCommon;
    template <class U>
    void return_value(U&& v) {
        this->state->value.emplace(std::forward<U>(v));
    }
};
template <>
struct Promise<void> : PromiseCommon<void> {
    using PromiseCommon<void>::PromiseCommon;
    void return_void() {}
};

}  // namespace detail

/// A coroutine. Calling one runs it at once up to its first wait. It belongs to a node (the
/// object for member coroutines, else the first node argument, else the node whose code is
/// running); when that node is freed, the suspended coroutine is destroyed and never resumed.
/// A caller may co_await the task for its result, or drop it and let it run on its own.
template <class T>
class Task {
public:
    using promise_type = detail::Promise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    /// Whether the coroutine has run to its end.
    bool done() const { return state_ && state_->done; }
    /// Whether this object refers to a coroutine at all.
    bool valid() const { return state_ != nullptr; }
    /// The result of a finished task.
    template <class U = T>
        requires(!std::is_void_v<U>)
    const U& result() const {
        assert(done());
        return *state_->value;
    }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<detail::TaskState<T>> s) : state_(std::move(s)) {}
        Awaiter(Awaiter&& o) noexcept : state_(std::move(o.state_)), waiting_(std::exchange(o.waiting_, {})) {}
        ~Awaiter() {
            // Our frame is being destroyed while the child still runs: it must not resume us.
            if (state_ && waiting_ && state_->continuation == waiting_) state_->continuation = {};
        }
        bool await_ready() const noexcept { return !state_ || state_->done; }
        void await_suspend(std::coroutine_handle<> h) {
            assert(!state_->continuation && "a task can be awaited by one coroutine only");
            waiting_ = h;
            state_->continuation = h;
        }
        T await_resume() {
            waiting_ = {};
            if constexpr (!std::is_void_v<T>) return std::move(*state_->value);
        }

    private:
        std::shared_ptr<detail::TaskState<T>> state_;
        std::coroutine_handle<> waiting_;
    };

    Awaiter operator co_await() const { return Awaiter(state_); }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {
template <class T>
Task<T> PromiseCommon<T>::get_return_object() {
    self = std::coroutine_handle<Promise<T>>::from_promise(static_cast<Promise<T>&>(*this));
    return Task<T>(state);
}
}  // namespace detail

/// Runs a coroutine lambda (or any callable returning a Task) as a task of `owner`, keeping the
/// callable alive inside the frame for as long as the coroutine runs.
template <class F>
Task<> run([[maybe_unused]] Node& owner, F f) {
    co_await f();
}

}  // namespace engine
