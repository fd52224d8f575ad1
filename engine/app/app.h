#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

struct AppConfig {
    std::string title = "wimsel";
    int width = 1280;
    int height = 720;
    /// No window, no GPU, no sound device; every frame advances exactly 1/60 s.
    bool headless = false;
};

/// The platform around the scene tree: SDL, the window with its OpenGL context, and the main
/// loop that feeds events to the tree and runs one tree frame per displayed frame.
class App {
public:
    explicit App(AppConfig config);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Starts SDL and, unless headless, opens the window; false with a message on failure.
    bool init();
    SceneTree& tree() { return *tree_; }
    const AppConfig& config() const { return config_; }
    /// Runs frames until the tree asks to quit or the window closes; returns the exit code.
    int run();
    /// Runs exactly one frame (tests and tools).
    void run_frame();

    SDL_Window* window() const { return window_; }
    bool has_window() const { return window_ != nullptr; }
    /// Fixed steps of 1/60 s: headless, or drawing with no display to pace against.
    bool fixed_step() const { return fixed_step_; }
    void set_fullscreen(bool on);
    bool is_fullscreen() const;

    /// Every SDL event but quit is passed to these, in order (input translation, window size).
    void add_event_sink(std::function<void(const SDL_Event&)> sink) { sinks_.push_back(std::move(sink)); }

    /// The app of this process, while one exists.
    static App* instance() { return instance_; }

private:
    void poll_events();

    AppConfig config_;
    std::unique_ptr<SceneTree> tree_;
    SDL_Window* window_ = nullptr;
    void* gl_context_ = nullptr;
    bool sdl_started_ = false;
    bool fixed_step_ = false;
    bool close_requested_ = false;
    uint64_t last_counter_ = 0;
    std::vector<std::function<void(const SDL_Event&)>> sinks_;
    static App* instance_;
};

}  // namespace engine
