#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/node.h"

namespace engine {

namespace detail {

struct SlotBase {
    virtual ~SlotBase() = default;
    bool active = true;
};

template <class... Args>
struct Slot : SlotBase {
    std::function<void(Args...)> fn;
    std::shared_ptr<Anchor> receiver;  // set when the connection ends with a node
    bool once = false;

    bool live() const { return active && (!receiver || receiver->node); }
};

template <class... Args>
struct SignalCore {
    std::vector<std::shared_ptr<Slot<Args...>>> slots;
    int emitting = 0;

    void compact() {
        std::erase_if(slots, [](const auto& s) { return !s->live(); });
    }
};

template <class... Args>
struct SignalResult {
    using type = std::tuple<std::decay_t<Args>...>;
};
template <class A>
struct SignalResult<A> {
    using type = std::decay_t<A>;
};
template <>
struct SignalResult<> {
    using type = void;
};

}  // namespace detail

/// A connection between a signal and a receiver function; it ends when disconnected, when the
/// signal is destroyed, or when the receiver node given to connect is freed.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::SlotBase> slot) : slot_(std::move(slot)) {}
    void disconnect() {
        if (auto s = slot_.lock()) s->active = false;
        slot_.reset();
    }
    bool connected() const {
        auto s = slot_.lock();
        return s && s->active;
    }

private:
    std::weak_ptr<detail::SlotBase> slot_;
};

/// A signal: receivers connect functions; emit calls each live one. Connecting or disconnecting
/// during emit is safe: a connection added during emit is first called by the next emit.
/// Awaiting a signal from a coroutine resumes it inside the next emit.
template <class... Args>
class Signal {
    using Core = detail::SignalCore<Args...>;
    using SlotT = detail::Slot<Args...>;

public:
    using Result = typename detail::SignalResult<Args...>::type;

    Signal() : core_(std::make_shared<Core>()) {}
    ~Signal() {
        for (auto& s : core_->slots) s->active = false;
    }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection connect(std::function<void(Args...)> fn) { return add(std::move(fn), nullptr, false); }
    /// The connection also ends when `receiver` is freed.
    Connection connect(Node& receiver, std::function<void(Args...)> fn) {
        return add(std::move(fn), &receiver, false);
    }
    /// Called at most once.
    Connection connect_once(std::function<void(Args...)> fn) { return add(std::move(fn), nullptr, true); }

    void emit(Args... args) const {
        std::shared_ptr<Core> core = core_;  // the signal's owner may die inside a receiver
        std::vector<std::shared_ptr<SlotT>> snapshot = core->slots;
        ++core->emitting;
        for (auto& s : snapshot) {
            if (!s->live()) continue;
            if (s->once) s->active = false;
            s->fn(args...);
        }
        if (--core->emitting == 0) core->compact();
    }

    size_t connection_count() const {
        size_t n = 0;
        for (auto& s : core_->slots) n += s->live() ? 1 : 0;
        return n;
    }
    void disconnect_all() {
        for (auto& s : core_->slots) s->active = false;
        if (core_->emitting == 0) core_->slots.clear();
    }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<Core> core) : core_(std::move(core)) {}
        Awaiter(Awaiter&& o) noexcept : core_(std::move(o.core_)), slot_(std::move(o.slot_)) {}
        ~Awaiter() {
            if (auto s = slot_.lock()) s->active = false;
        }
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) {
            auto slot = std::make_shared<SlotT>();
            slot->once = true;
            slot->fn = [this, h](Args... args) {
                if constexpr (sizeof...(Args) > 0) value_.emplace(args...);
                h.resume();
            };
            slot_ = slot;
            core_->slots.push_back(std::move(slot));
        }
        Result await_resume() {
            if constexpr (sizeof...(Args) == 1)
                return std::get<0>(std::move(*value_));
            else if constexpr (sizeof...(Args) > 1)
                return std::move(*value_);
        }

    private:
        std::shared_ptr<Core> core_;
        std::weak_ptr<SlotT> slot_;
        std::optional<std::tuple<std::decay_t<Args>...>> value_;
    };

    Awaiter operator co_await() const { return Awaiter(core_); }

private:
    Connection add(std::function<void(Args...)> fn, Node* receiver, bool once) {
        auto slot = std::make_shared<SlotT>();
        slot->fn = std::move(fn);
        slot->once = once;
        if (receiver) slot->receiver = NodeAccess::anchor(*receiver);
        core_->slots.push_back(slot);
        return Connection(slot);
    }

    std::shared_ptr<Core> core_;
};

}  // namespace engine
