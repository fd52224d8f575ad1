#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/task_list.h"

namespace engine {

class SceneTree;
class InputEvent;
class Timer;
class Tween;

/// How a node behaves while the tree is paused. Inherit takes the parent's mode; the root is
/// pausable.
enum class ProcessMode { Inherit, Pausable, Always };

/// A node of the scene tree. A parent owns its children; a node knows its parent, its ordered
/// children and whether it is inside the tree. Override the hooks to take part in the frame.
class Node {
public:
    Node();
    explicit Node(std::string name);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    Node* parent() const { return parent_; }
    size_t child_count() const { return children_.size(); }
    Node* child(size_t index) const { return children_[index].get(); }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    /// The first direct child with this name, or null.
    Node* find_child(std::string_view name) const;
    /// This node's position among its parent's children, or -1 without a parent.
    int index_in_parent() const;
    /// Whether `other` is this node or one of its descendants.
    bool is_ancestor_of(const Node* other) const;

    /// Adds a child at the end (or at `index`). Inside the tree, the whole subtree enters the tree
    /// (parent first) and then runs `ready` (children first) before this call returns.
    template <class T>
    T* add_child(std::unique_ptr<T> child, int index = -1) {
        T* raw = child.get();
        add_child_node(std::unique_ptr<Node>(std::move(child)), index);
        return raw;
    }
    Node* add_child_node(std::unique_ptr<Node> child, int index = -1);
    /// Detaches a child (it leaves the tree) and hands it back; null when it is not a child.
    std::unique_ptr<Node> remove_child(Node* child);
    void move_child(Node* child, int index);

    bool is_inside_tree() const { return tree_ != nullptr; }
    SceneTree* tree() const { return tree_; }
    /// Frees the node at the end of the frame, never during a traversal.
    void queue_free();
    bool is_queued_for_deletion() const { return queued_free_; }

    ProcessMode process_mode() const { return process_mode_; }
    void set_process_mode(ProcessMode mode);
    /// Whether the node runs now: inside the tree and not held by the pause.
    bool can_process() const;
    /// Whether the node is pausable after resolving Inherit along its ancestors.
    bool is_pausable() const { return pausable_; }

    void set_process(bool on) { process_on_ = on; }
    void set_physics_process(bool on) { physics_on_ = on; }
    void set_process_input(bool on) { input_on_ = on; }
    void set_process_unhandled_input(bool on) { unhandled_on_ = on; }
    bool is_processing() const { return process_on_; }
    bool is_physics_processing() const { return physics_on_; }

    Handle<Node> handle() { return Handle<Node>(this); }

    /// A timer bound to this node: it advances only while the node can process and dies with it.
    std::shared_ptr<Timer> create_timer(double seconds);
    /// A tween bound to this node: it runs only while the node can process and dies with it.
    std::shared_ptr<Tween> create_tween();

protected:
    virtual void enter_tree() {}
    virtual void ready() {}
    virtual void exit_tree() {}
    virtual void process(double /*delta*/) {}
    virtual void physics_process(double /*delta*/) {}
    virtual void input(InputEvent& /*event*/) {}
    virtual void unhandled_input(InputEvent& /*event*/) {}
    /// Called on the parent after a child has entered the tree and is ready.
    virtual void child_entered(Node* /*child*/) {}

private:
    friend class SceneTree;
    template <class T>
    friend class Handle;
    friend struct NodeAccess;

    void propagate_enter(SceneTree* tree);
    void propagate_ready();
    void propagate_exit();
    void update_pausable();
    void cancel_tasks_recursive();

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    SceneTree* tree_ = nullptr;
    std::shared_ptr<detail::Anchor> anchor_;
    detail::TaskList tasks_;
    ProcessMode process_mode_ = ProcessMode::Inherit;
    bool pausable_ = true;
    bool process_on_ = true;
    bool physics_on_ = true;
    bool input_on_ = true;
    bool unhandled_on_ = true;
    bool ready_done_ = false;
    bool queued_free_ = false;
};

/// Engine-internal access to a node's private parts (the tree, the coroutine runtime).
struct NodeAccess {
    static detail::TaskList& tasks(Node& n) { return n.tasks_; }
    static const std::shared_ptr<detail::Anchor>& anchor(Node& n) { return n.anchor_; }
    static void enter(Node& n, SceneTree* tree) { n.propagate_enter(tree); }
    static void ready(Node& n) { n.propagate_ready(); }
    static void exit(Node& n) { n.propagate_exit(); }
    static void cancel_tasks(Node& n) { n.cancel_tasks_recursive(); }
    static void process(Node& n, double d) { n.process(d); }
    static void physics_process(Node& n, double d) { n.physics_process(d); }
    static void input(Node& n, InputEvent& e) { n.input(e); }
    static void unhandled_input(Node& n, InputEvent& e) { n.unhandled_input(e); }
    static bool wants_process(const Node& n) { return n.process_on_; }
    static bool wants_physics(const Node& n) { return n.physics_on_; }
    static bool wants_input(const Node& n) { return n.input_on_; }
    static bool wants_unhandled(const Node& n) { return n.unhandled_on_; }
    static void set_queued(Node& n) { n.queued_free_ = true; }
};

template <class T>
Handle<T>::Handle(T* node) : anchor_(node ? static_cast<Node*>(node)->anchor_ : nullptr) {}

/// Destroys a detached node: its coroutines (and its descendants') are cancelled first, while
/// every object they may refer to is still whole.
void destroy_node(std::unique_ptr<Node> node);

}  // namespace engine
