#pragma once

namespace engine::detail {

/// An intrusive list link; every coroutine frame links itself into its owner node's list.
struct TaskLink {
    TaskLink* prev = nullptr;
    TaskLink* next = nullptr;
};

/// The suspended and running coroutines that belong to one node.
class TaskList {
public:
    TaskList() { head_.prev = head_.next = &head_; }
    TaskList(const TaskList&) = delete;
    TaskList& operator=(const TaskList&) = delete;
    ~TaskList() { destroy_all(); }

    void push(TaskLink* link) {
        link->prev = head_.prev;
        link->next = &head_;
        head_.prev->next = link;
        head_.prev = link;
    }
    static void unlink(TaskLink* link) {
        if (!link->next) return;
        link->prev->next = link->next;
        link->next->prev = link->prev;
        link->prev = link->next = nullptr;
    }
    bool empty() const { return head_.next == &head_; }
    /// Destroys every coroutine frame in the list; their locals' destructors run.
    void destroy_all();

private:
    TaskLink head_;
};

}  // namespace engine::detail
