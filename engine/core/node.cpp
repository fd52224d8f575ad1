/*
 * Keeps the tree of nodes and carries entering, readiness and leaving through it. A parent owns
 * its children, while parent_, tree_ and the anchor behind handles are plain back links that have
 * to be cleared when a node leaves or dies. Adding to a node inside the tree runs enter from
 * parent to child and then ready from child to parent; removing runs exit from the last child up
 * to the parent. destroy_node ends a detached node together with its subtree.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"

namespace engine {

Node::Node() : anchor_(std::make_shared<detail::Anchor>()) { anchor_->node = this; }

Node::Node(std::string name) : Node() { name_ = std::move(name); }

Node::~Node() {
    // Normally destroy_node has cancelled everything already; this is the backstop for nodes
    // dropped directly.
    tasks_.destroy_all();
    while (!children_.empty()) {
        // Taken off the list and detached first, since destroy_node asserts that its node has no
        // parent.
        std::unique_ptr<Node> last = std::move(children_.back());
        children_.pop_back();
        last->parent_ = nullptr;
        destroy_node(std::move(last));
    }
    // Handles share the anchor and may outlive the node; from here on they read null.
    anchor_->node = nullptr;
}

Node* Node::find_child(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

int Node::index_in_parent() const {
    if (!parent_) return -1;
    const auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return -1;
}

bool Node::is_ancestor_of(const Node* other) const {
    for (const Node* n = other; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

Node* Node::add_child_node(std::unique_ptr<Node> child, int index) {
    assert(child && "add_child of null");
    assert(!child->parent_ && "node already has a parent");
    assert(!child->is_ancestor_of(this) && "a node cannot become its own descendant");
    Node* raw = child.get();
    raw->parent_ = this;
    // A negative index, or one past the end, appends: with 3 children, -1, 3 and 7 all put the new
    // one last.
    if (index < 0 || index > static_cast<int>(children_.size()))
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
    if (tree_) {
        tree_->structure_changed();
        // The whole subtree enters before any of it becomes ready, so ready() can count on its
        // descendants being in the tree.
        raw->propagate_enter(tree_);
        raw->propagate_ready();
        child_entered(raw);
    }
    return raw;
}

// Hands ownership to the caller, or returns null when the node is not a direct child; dropping the
// result deletes the node.
std::unique_ptr<Node> Node::remove_child(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    // Runs while the child is still attached, so exit_tree() can reach its parent and the tree.
    if (tree_) child->propagate_exit();
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    if (tree_) tree_->structure_changed();
    return out;
}

void Node::move_child(Node* child, int index) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    std::unique_ptr<Node> moved = std::move(*it);
    children_.erase(it);
    // Clamped after the erase, so the index counts without the moved child: in [a, b, c], moving a
    // to 2 gives [b, c, a].
    index = std::clamp(index, 0, static_cast<int>(children_.size()));
    children_.insert(children_.begin() + index, std::move(moved));
    if (tree_) tree_->structure_changed();
}

void Node::queue_free() {
    // A second call must not queue the node again.
    if (queued_free_) return;
    if (tree_) {
        queued_free_ = true;
        tree_->queue_free(this);
        return;
    }
    if (parent_) {
        // Outside the tree nothing traverses the node, so it can go at once.
        destroy_node(parent_->remove_child(this));
        return;
    }
    log_error("core", "queue_free on a node that is neither in the tree nor a child: " + name_);
}

void Node::set_process_mode(ProcessMode mode) {
    process_mode_ = mode;
    if (tree_) update_pausable();
}

// Stores the resolved answer so that can_process() need not climb the parents. A node settles its
// own value before its children, as those that inherit copy it; a mode set on a child shields its
// branch.
void Node::update_pausable() {
    if (process_mode_ == ProcessMode::Inherit)
        pausable_ = parent_ ? parent_->pausable_ : true;
    else
        pausable_ = process_mode_ == ProcessMode::Pausable;
    for (auto& c : children_) c->update_pausable();
}

bool Node::can_process() const {
    if (!tree_) return false;
    return !(pausable_ && tree_->is_paused());
}

std::shared_ptr<Timer> Node::create_timer(double seconds) {
    assert(tree_ && "create_timer needs the node inside the tree");
    if (!tree_) return nullptr;
    return tree_->create_timer(*this, seconds);
}

std::shared_ptr<Tween> Node::create_tween() {
    assert(tree_ && "create_tween needs the node inside the tree");
    if (!tree_) return nullptr;
    return tree_->create_tween(*this);
}

void Node::propagate_enter(SceneTree* tree) {
    tree_ = tree;
    // Resolved before enter_tree(), so can_process() is already right there. The children resolve
    // theirs as they enter.
    if (process_mode_ == ProcessMode::Inherit)
        pausable_ = parent_ ? parent_->pausable_ : true;
    else
        pausable_ = process_mode_ == ProcessMode::Pausable;
    enter_tree();
    // Children added by enter_tree are entered by their own add_child call.
    for (size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->tree_) children_[i]->propagate_enter(tree);
}

void Node::propagate_ready() {
    // Counted by index because ready() may add children, which can move the list's storage.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_ready();
    // ready() runs once in a node's life, even if it is removed and added again.
    if (!ready_done_ && tree_) {
        ready_done_ = true;
        ready();
    }
}

void Node::propagate_exit() {
    for (size_t i = children_.size(); i-- > 0;) children_[i]->propagate_exit();
    exit_tree();
    // Cleared last, so the tree is still reachable from exit_tree().
    tree_ = nullptr;
}

void Node::cancel_tasks_recursive() {
    for (size_t i = children_.size(); i-- > 0;) children_[i]->cancel_tasks_recursive();
    tasks_.destroy_all();
}

void destroy_node(std::unique_ptr<Node> node) {
    if (!node) return;
    assert(!node->parent() && "destroy_node of an attached node");
    // A node from remove_child() has already left; this serves one without a parent that still has
    // its tree.
    if (node->is_inside_tree()) NodeAccess::exit(*node);
    // Cancels tasks across the subtree before any node in it is deleted, so cancelling finds all
    // those nodes alive.
    NodeAccess::cancel_tasks(*node);
    node.reset();
}

}  // namespace engine
