/*
 * Tracks, per thread, the node that new coroutines fall back on as owner, and destroys the
 * coroutines still linked to a task list.
 */
#include "engine/core/task.h"

namespace engine {

namespace {
thread_local Node* g_current_owner = nullptr;
}

namespace detail {

Node* current_owner() { return g_current_owner; }
void set_current_owner(Node* node) { g_current_owner = node; }

void TaskList::destroy_all() {
    while (!empty()) {
        auto* promise = static_cast<PromiseBase*>(head_.next);
        unlink(promise);
        // With the owner dropped, owner_node() gives null while the frame's locals are destroyed.
        promise->owner.reset();
        promise->self.destroy();
    }
}

}  // namespace detail
}  // namespace engine
