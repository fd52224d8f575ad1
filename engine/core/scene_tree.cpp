/*
 * Drives the game one frame at a time and holds what a frame works through: nodes, events,
 * coroutine waits, timers, tweens and deferred calls. Node walks run over a cached snapshot from
 * order() and test an entry for life before its callback, so the tree may change in mid-walk.
 * Scene changes and frees asked for by callbacks are recorded and carried out after the process
 * step. Queues are moved into a local before they run, so whatever a callback adds waits for a
 * later pass.
 */
#include "engine/core/scene_tree.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-9;
constexpr int kMaxDeferredRounds = 16;
}  // namespace

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
    // The root has no parent to bring it into the tree, so it enters and becomes ready by hand.
    NodeAccess::enter(*root_, this);
    NodeAccess::ready(*root_);
}

SceneTree::~SceneTree() {
    // Scene first, then the autoloads, each with its coroutines cancelled before it goes.
    free_current_scene();
    while (root_->child_count() > 0) destroy_node(root_->remove_child(root_->child(root_->child_count() - 1)));
    // Services are cleared last, so they still exist while the nodes leave and are destroyed.
    NodeAccess::exit(*root_);
    NodeAccess::cancel_tasks(*root_);
    root_.reset();
    timers_.clear();
    tweens_.clear();
    services_.clear();
}

void SceneTree::add_autoload_node(std::unique_ptr<Node> node) {
    // Inserting at the scene's own index pushes the scene back: [A, Scene] with index 1 becomes
    // [A, new, Scene]. Without a scene, -1 appends.
    int index = current_scene_ ? current_scene_->index_in_parent() : -1;
    root_->add_child_node(std::move(node), index);
}

bool SceneTree::change_scene(const std::string& path) {
    if (!registry_.has(path)) {
        log_error("core", "unknown scene: " + path);
        return false;
    }
    pending_path_ = path;
    pending_change_ = true;
    return true;
}

void SceneTree::reload_scene() {
    if (current_path_.empty()) return;
    pending_path_ = current_path_;
    pending_change_ = true;
}

bool SceneTree::change_scene_now(const std::string& path) {
    // Built before the old scene is freed, so an unknown path leaves the running scene untouched.
    std::unique_ptr<Node> scene = registry_.make(path);
    if (!scene) {
        log_error("core", "unknown scene: " + path);
        return false;
    }
    set_scene_now(std::move(scene), path);
    return true;
}

Node* SceneTree::set_scene_now(std::unique_ptr<Node> scene, std::string path) {
    free_current_scene();
    paused_ = false;
    current_path_ = std::move(path);
    // Set before the child is added, because adding runs the enter and ready hooks, which may ask
    // for the current scene or its path.
    current_scene_ = scene.get();
    root_->add_child_node(std::move(scene));
    return current_scene_;
}

void SceneTree::free_current_scene() {
    if (!current_scene_) return;
    Node* old = current_scene_;
    // Cleared before the removal, so code that runs while the scene leaves sees no current scene,
    // and a nested call returns at once.
    current_scene_ = nullptr;
    destroy_node(root_->remove_child(old));
}

void SceneTree::apply_scene_change() {
    if (!pending_change_) return;
    // Cleared before the new scene is built, so a change requested by its ready hook is kept for
    // the end of the next frame.
    pending_change_ = false;
    std::string path = std::move(pending_path_);
    pending_path_.clear();
    // The old scene goes first so that the new one never meets its leftovers.
    free_current_scene();
    paused_ = false;
    std::unique_ptr<Node> scene = registry_.make(path);
    if (!scene) {
        log_error("core", "unknown scene: " + path);
        current_path_.clear();
        return;
    }
    set_scene_now(std::move(scene), path);
}

SceneTree::Order SceneTree::order() {
    // The list is rebuilt only after the structure version has moved on. A walk in progress keeps
    // its own shared pointer, so a rebuild inside a callback does not disturb it.
    if (order_ && order_version_ == structure_version_) return order_;
    auto list = std::make_shared<std::vector<Entry>>();
    std::vector<Node*> stack{root_.get()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        list->push_back({n, NodeAccess::anchor(*n)});
        // Pushed in reverse so the first child is popped first: a root with children A and B,
        // where A has child C, gives root, A, C, B.
        for (size_t i = n->child_count(); i-- > 0;) stack.push_back(n->child(i));
    }
    order_ = std::move(list);
    order_version_ = structure_version_;
    return order_;
}

void SceneTree::push_event(std::unique_ptr<InputEvent> event) { events_.push_back(std::move(event)); }

void SceneTree::dispatch_event(InputEvent& event) {
    for (auto& s : services_) s->on_event(event);
    Order list = order();
    // Backwards through the order, so children and later siblings get the event before their
    // parents and earlier siblings, until one handles it.
    for (auto it = list->rbegin(); it != list->rend() && !event.is_handled(); ++it) {
        if (!it->alive() || !NodeAccess::wants_input(*it->node) || !it->node->can_process()) continue;
        detail::OwnerScope scope(it->node);
        NodeAccess::input(*it->node, event);
    }
    if (!event.is_handled())
        for (auto& s : services_) {
            s->on_gui_event(event);
            if (event.is_handled()) break;
        }
    if (!event.is_handled()) {
        // Fetched again, since the earlier phases may have changed the tree.
        list = order();
        for (auto it = list->rbegin(); it != list->rend() && !event.is_handled(); ++it) {
            if (!it->alive() || !NodeAccess::wants_unhandled(*it->node) || !it->node->can_process())
                continue;
            detail::OwnerScope scope(it->node);
            NodeAccess::unhandled_input(*it->node, event);
        }
    }
    for (auto& s : services_) s->after_event(event);
}

void SceneTree::frame(double delta) {
    // 1. Events; events injected meanwhile wait for the next frame.
    std::vector<std::unique_ptr<InputEvent>> events = std::move(events_);
    events_.clear();
    for (auto& e : events) dispatch_event(*e);

    // 2. Physics ticks.
    physics_accum_ += delta;
    int ticks = 0;
    // With frames of 0.025 s, the first runs one tick and keeps about 0.0083 s; the second reaches
    // 0.0333 s and runs two. The epsilon stops rounding from delaying a tick that is due.
    while (physics_accum_ + kTimeEpsilon >= kPhysicsDelta && ticks < kMaxTicksPerFrame) {
        physics_accum_ -= kPhysicsDelta;
        physics_tick();
        ++ticks;
    }
    // A machine too slow to keep up drops the backlog rather than spiralling.
    if (physics_accum_ >= kPhysicsDelta) physics_accum_ = 0.0;
    // A tick let through by the epsilon can leave a tiny negative remainder.
    if (physics_accum_ < 0.0) physics_accum_ = 0.0;

    // 3. The process frame.
    ++frame_count_;
    time_ += delta;
    for (auto& s : services_) s->process_begin(delta);
    resume_frame_waits(frame_waits_);
    Order list = order();
    for (const Entry& e : *list) {
        if (!e.alive() || !NodeAccess::wants_process(*e.node) || !e.node->can_process()) continue;
        detail::OwnerScope scope(e.node);
        NodeAccess::process(*e.node, delta);
    }
    advance_timers(delta);
    advance_tweens(delta);

    // 4. Deferred work, frees and the scene change.
    flush_deferred();
    // Frees follow the deferred calls, so a call whose owner is queued for deletion still runs.
    flush_frees();
    apply_scene_change();
    for (auto& s : services_) s->frame_end();

    // 5. Drawing, 6. after the drawn frame.
    for (auto& s : services_) s->draw();
    std::vector<std::function<void()>> after = std::move(after_draw_);
    after_draw_.clear();
    for (auto& fn : after) fn();
}

void SceneTree::physics_tick() {
    ++physics_frame_count_;
    for (auto& s : services_) s->physics_tick_begin(kPhysicsDelta);
    // Waiting coroutines resume after the services have begun the tick and before the node
    // callbacks.
    resume_frame_waits(physics_waits_);
    Order list = order();
    for (const Entry& e : *list) {
        if (!e.alive() || !NodeAccess::wants_physics(*e.node) || !e.node->can_process()) continue;
        detail::OwnerScope scope(e.node);
        NodeAccess::physics_process(*e.node, kPhysicsDelta);
    }
    for (auto& s : services_) s->physics_tick_end(kPhysicsDelta);
}

void SceneTree::add_frame_wait(std::shared_ptr<detail::FrameWait> wait, bool physics) {
    (physics ? physics_waits_ : frame_waits_).push_back(std::move(wait));
}

void SceneTree::resume_frame_waits(std::vector<std::shared_ptr<detail::FrameWait>>& waits) {
    std::vector<std::shared_ptr<detail::FrameWait>> now = std::move(waits);
    // A coroutine that waits again while being resumed adds itself here, and so sleeps until the
    // next pass instead of looping in this one.
    waits.clear();
    for (auto& w : now) {
        // The handle is not touched once the owner is gone, because its coroutines are destroyed
        // with it.
        if (w->cancelled || !w->owner->node) continue;
        if (!w->owner->node->can_process()) {
            waits.push_back(w);  // held by the pause
            continue;
        }
        w->cancelled = true;
        w->handle.resume();
    }
}

std::shared_ptr<Timer> SceneTree::create_timer(Node& owner, double seconds) {
    auto timer = std::make_shared<Timer>();
    timer->owner_ = Handle<Node>(&owner);
    timer->left_ = seconds;
    timers_.push_back(timer);
    return timer;
}

void SceneTree::advance_timers(double delta) {
    size_t count = timers_.size();  // timers made while firing start next frame
    for (size_t i = 0; i < count; ++i) {
        // Copied, because a receiver may create a timer and make the vector reallocate.
        std::shared_ptr<Timer> t = timers_[i];
        if (t->stopped_ || t->fired_ || !t->owner_) continue;
        if (!t->owner_->can_process()) continue;
        t->left_ -= delta;
        // A 0.05 s timer at 60 frames per second fires on its third step, even if rounding leaves
        // a tiny remainder.
        if (t->left_ <= kTimeEpsilon) {
            t->left_ = 0.0;
            t->fired_ = true;
            t->timeout.emit();
        }
    }
    std::erase_if(timers_, [](const auto& t) { return t->stopped_ || t->fired_ || !t->owner_; });
}

std::shared_ptr<Tween> SceneTree::create_tween(Node& owner) {
    auto tween = std::make_shared<Tween>();
    tweens_.emplace_back(tween, NodeAccess::anchor(owner));
    return tween;
}

void SceneTree::advance_tweens(double delta) {
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        auto [tween, owner] = tweens_[i];
        if (!owner->node || !tween->is_running()) continue;
        if (!owner->node->can_process()) continue;
        tween->step(delta);
    }
    // A tween that is no longer running is dropped here; one held by the pause stays.
    std::erase_if(tweens_, [](const auto& t) { return !t.second->node || !t.first->is_running(); });
}

void SceneTree::call_deferred(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }

void SceneTree::call_deferred(Node& owner, std::function<void()> fn) {
    Handle<Node> h(&owner);
    deferred_.push_back([h, fn = std::move(fn)] {
        // The handle is tested when the call runs, not when it is queued.
        if (h) fn();
    });
}

void SceneTree::after_next_draw(std::function<void()> fn) { after_draw_.push_back(std::move(fn)); }

void SceneTree::flush_deferred() {
    // Calls queued by a call run in the next round of the same frame. After 16 rounds the rest
    // stay queued for the next frame, so a call that requeues itself cannot hang the loop.
    for (int round = 0; round < kMaxDeferredRounds && !deferred_.empty(); ++round) {
        std::vector<std::function<void()>> calls = std::move(deferred_);
        deferred_.clear();
        for (auto& fn : calls) fn();
    }
}

void SceneTree::queue_free(Node* node) { frees_.push_back(Handle<Node>(node)); }

void SceneTree::flush_frees() {
    std::vector<Handle<Node>> frees = std::move(frees_);
    frees_.clear();
    for (auto& h : frees) {
        Node* n = h.get();
        // Null when the node was queued twice or went with an ancestor freed earlier in this loop.
        if (!n) continue;
        if (n == current_scene_) {
            free_current_scene();
            // With the path empty, reload_scene does nothing.
            current_path_.clear();
            continue;
        }
        if (n == root_.get()) continue;
        if (Node* p = n->parent()) destroy_node(p->remove_child(n));
    }
}

bool SceneTree::has_user_arg(std::string_view flag) const {
    return std::find(user_args_.begin(), user_args_.end(), flag) != user_args_.end();
}

// For the prefix "--level=", the argument "--level=3" gives "3". An argument equal to the prefix
// gives an empty string, which differs from nullopt for no match.
std::optional<std::string> SceneTree::user_arg_value(std::string_view prefix) const {
    for (const auto& a : user_args_)
        if (a.starts_with(prefix)) return a.substr(prefix.size());
    return std::nullopt;
}

void SceneTree::quit(int exit_code) {
    quit_requested_ = true;
    exit_code_ = exit_code;
}

}  // namespace engine
