#pragma once

#include <memory>

namespace engine {

class Node;

namespace detail {
/// Shared between a node and every handle to it; cleared when the node is destroyed.
struct Anchor {
    Node* node = nullptr;
};
}  // namespace detail

/// A weak reference to a node: reads null once the node is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    /// Takes a handle to a live node (or null).
    Handle(T* node);
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : anchor_(other.anchor_) {}

    T* get() const { return anchor_ && anchor_->node ? static_cast<T*>(anchor_->node) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    void reset() { anchor_.reset(); }

private:
    template <class U>
    friend class Handle;
    std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace engine
