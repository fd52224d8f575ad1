/*
 * Brings up SDL, a window and an OpenGL context around a scene tree, then drives the tree frame by
 * frame. Each frame drains the SDL events into the sinks, works out a time step, advances the tree
 * and swaps the window's buffers. init() has to succeed before frames are run, and it decides
 * whether steps are fixed or measured.
 */
#include "engine/app/app.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

App* App::instance_ = nullptr;

App::App(AppConfig config) : config_(std::move(config)), tree_(std::make_unique<SceneTree>()) {
    instance_ = this;
    tree_->set_headless(config_.headless);
}

App::~App() {
    // The tree's nodes may hold GL objects and audio players: they go before the context.
    tree_.reset();
    // Undoes init() in reverse order. Each step has its own guard, so an init() that failed
    // halfway is cleaned up here too.
    if (gl_context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(gl_context_));
    if (window_) SDL_DestroyWindow(window_);
    if (sdl_started_) SDL_Quit();
    // A newer App may have taken over the pointer; then it is left alone.
    if (instance_ == this) instance_ = nullptr;
}

bool App::init() {
    Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER;
    if (!config_.headless) flags |= SDL_INIT_VIDEO;
    if (SDL_Init(flags) != 0) {
        log_error("app", std::string("SDL could not start: ") + SDL_GetError());
        return false;
    }
    sdl_started_ = true;
    if (config_.headless) {
        fixed_step_ = true;
        return true;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    fixed_step_ = driver && std::strcmp(driver, "offscreen") == 0;

    // SDL applies these attributes when the window and context are created, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 wflags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               config_.width, config_.height, wflags);
    if (!window_) {
        log_error("app", std::string("no window: ") + SDL_GetError());
        return false;
    }
    gl_context_ = SDL_GL_CreateContext(window_);
    if (!gl_context_) {
        log_error("app", std::string("no OpenGL 3.3 context: ") + SDL_GetError());
        return false;
    }
    SDL_GL_SetSwapInterval(fixed_step_ ? 0 : 1);
    return true;
}

void App::poll_events() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            // Quitting is only noted here: the rest of the queue and the current frame still run,
            // and run() stops before the next one.
            close_requested_ = true;
            continue;
        }
        for (auto& sink : sinks_) sink(e);
    }
}

void App::run_frame() {
    poll_events();
    double delta = SceneTree::kPhysicsDelta;
    uint64_t now = SDL_GetPerformanceCounter();
    // The first frame has no earlier counter to measure from, so it takes the fixed physics step.
    if (!fixed_step_ && last_counter_ != 0) {
        delta = static_cast<double>(now - last_counter_) / static_cast<double>(SDL_GetPerformanceFrequency());
        // Caps a long stall: after a 2 s pause the tree advances by 0.25 s.
        delta = std::clamp(delta, 0.0, 0.25);
    }
    last_counter_ = now;
    tree_->frame(delta);
    if (window_) SDL_GL_SwapWindow(window_);
}

int App::run() {
    while (!tree_->quit_requested() && !close_requested_) run_frame();
    return tree_->exit_code();
}

void App::set_fullscreen(bool on) {
    if (window_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool App::is_fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

}  // namespace engine
