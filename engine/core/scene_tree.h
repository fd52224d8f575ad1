#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/input_event.h"
#include "engine/core/node.h"
#include "engine/core/scene_registry.h"
#include "engine/core/service.h"

namespace engine {

class Timer;
class Tween;

namespace detail {
/// A coroutine waiting for the next frame or physics tick.
struct FrameWait {
    std::coroutine_handle<> handle;
    std::shared_ptr<Anchor> owner;
    bool cancelled = false;
};
}  // namespace detail

/// The tree of nodes and its main loop. One frame: events through the input, interface and
/// unhandled phases; 0..8 physics ticks of exactly 1/60 s; the process frame (frame waits, frame
/// callbacks, timers, tweens); deferred calls, frees and a pending scene change; drawing; the
/// after-draw hooks.
class SceneTree {
public:
    static constexpr double kPhysicsDelta = 1.0 / 60.0;
    static constexpr int kMaxTicksPerFrame = 8;

    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Node& root() { return *root_; }

    /// Adds a node that lives for the whole run, before the current scene.
    template <class T>
    T* add_autoload(std::unique_ptr<T> node) {
        T* raw = node.get();
        add_autoload_node(std::move(node));
        return raw;
    }

    SceneRegistry& registry() { return registry_; }
    /// Changes to the scene at `path` at the end of the frame; false (and nothing) for an unknown
    /// path. The last request of a frame wins.
    bool change_scene(const std::string& path);
    /// Builds the current scene again at the end of the frame.
    void reload_scene();
    /// Builds a scene at once (at start-up and in tests, never during a frame).
    bool change_scene_now(const std::string& path);
    /// Puts a ready-made root in place as the current scene, at once.
    Node* set_scene_now(std::unique_ptr<Node> scene, std::string path);
    Node* current_scene() const { return current_scene_; }
    const std::string& current_scene_path() const { return current_path_; }

    bool is_paused() const { return paused_; }
    void set_paused(bool paused) { paused_ = paused; }

    /// Runs one whole frame that advances time by `delta` seconds.
    void frame(double delta);
    uint64_t frame_count() const { return frame_count_; }
    uint64_t physics_frame_count() const { return physics_frame_count_; }
    /// Game time: the sum of all frame deltas.
    double time() const { return time_; }

    /// Queues an event for the next frame's event phase.
    void push_event(std::unique_ptr<InputEvent> event);
    /// Sends one event through every phase now (used by the frame, and by tests).
    void dispatch_event(InputEvent& event);

    /// Calls `fn` at the end of this frame; with an owner, only if it still exists.
    void call_deferred(std::function<void()> fn);
    void call_deferred(Node& owner, std::function<void()> fn);
    /// Calls `fn` once after the next drawn frame.
    void after_next_draw(std::function<void()> fn);

    std::shared_ptr<Timer> create_timer(Node& owner, double seconds);
    std::shared_ptr<Tween> create_tween(Node& owner);
    void add_frame_wait(std::shared_ptr<detail::FrameWait> wait, bool physics);

    /// Services take part in every frame; they are called in the order they were added.
    template <class S>
    S* add_service(std::unique_ptr<S> service) {
        S* raw = service.get();
        services_.push_back(std::move(service));
        return raw;
    }
    template <class S>
    S* service() const {
        for (auto& s : services_)
            if (auto* found = dynamic_cast<S*>(s.get())) return found;
        return nullptr;
    }

    /// Ends the main loop after this frame with the given exit code.
    void quit(int exit_code = 0);
    bool quit_requested() const { return quit_requested_; }
    int exit_code() const { return exit_code_; }

    /// The game's command-line arguments (the engine's own options taken out).
    const std::vector<std::string>& user_args() const { return user_args_; }
    void set_user_args(std::vector<std::string> args) { user_args_ = std::move(args); }
    bool has_user_arg(std::string_view flag) const;
    /// The rest of the first user argument that starts with `prefix`.
    std::optional<std::string> user_arg_value(std::string_view prefix) const;

    /// Headless runs draw nothing and step exactly one physics tick per frame.
    bool is_headless() const { return headless_; }
    void set_headless(bool headless) { headless_ = headless; }

    // Called by nodes when the tree's shape changes or a node asks to be freed.
    void structure_changed() { ++structure_version_; }
    void queue_free(Node* node);

private:
    struct Entry {
        Node* node;
        std::shared_ptr<detail::Anchor> anchor;
        bool alive() const { return anchor->node != nullptr && node->is_inside_tree(); }
    };
    using Order = std::shared_ptr<const std::vector<Entry>>;

    void add_autoload_node(std::unique_ptr<Node> node);
    Order order();
    void physics_tick();
    void resume_frame_waits(std::vector<std::shared_ptr<detail::FrameWait>>& waits);
    void advance_timers(double delta);
    void advance_tweens(double delta);
    void flush_deferred();
    void flush_frees();
    void apply_scene_change();
    void free_current_scene();

    std::unique_ptr<Node> root_;
    SceneRegistry registry_;
    Node* current_scene_ = nullptr;
    std::string current_path_;
    std::string pending_path_;
    bool pending_change_ = false;
    bool paused_ = false;
    bool headless_ = false;
    std::vector<std::string> user_args_;
    bool quit_requested_ = false;
    int exit_code_ = 0;

    uint64_t frame_count_ = 0;
    uint64_t physics_frame_count_ = 0;
    double time_ = 0.0;
    double physics_accum_ = 0.0;

    uint64_t structure_version_ = 1;
    uint64_t order_version_ = 0;
    Order order_;

    std::vector<std::unique_ptr<InputEvent>> events_;
    std::vector<std::function<void()>> deferred_;
    std::vector<std::function<void()>> after_draw_;
    std::vector<Handle<Node>> frees_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::pair<std::shared_ptr<Tween>, std::shared_ptr<detail::Anchor>>> tweens_;
    std::vector<std::shared_ptr<detail::FrameWait>> frame_waits_;
    std::vector<std::shared_ptr<detail::FrameWait>> physics_waits_;
    std::vector<std::unique_ptr<Service>> services_;
};

}  // namespace engine
