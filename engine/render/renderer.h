#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/service.h"
#include "engine/math/color.h"
#include "engine/render/image.h"

struct SDL_Window;

namespace engine {

class App;
class Node;
class SceneTree;

/// What the last drawn frame cost.
struct RenderStats {
    int draw_calls = 0;
    int vertices = 0;
    int items = 0;
};

namespace detail {
class Painter;
}

/// The OpenGL 3.3 renderer: draws the tree in the Service's draw step, screen layers in order
/// with the world (layer 0) through the current camera, the 1280 x 720 view scaled into the
/// window with its aspect kept (black bars). Canvas items are batched: their triangles are
/// transformed on the CPU and drawn with few draw calls; colours are premultiplied everywhere.
class Renderer : public Service {
  public:
    /// Needs the window's GL context to be current.
    Renderer(SceneTree& tree, SDL_Window* window);
    ~Renderer() override;

    /// The tree's renderer, or null (headless).
    static Renderer* of(SceneTree& tree);

    void draw() override;
    void frame_end() override;
    const RenderStats& stats() const { return stats_; }

    /// The view of the frame drawn last (1280 x 720 at the window's scale), read back.
    Image read_view() const;
    /// Writes the next drawn frame's view to a PNG file (after that frame, before it is shown).
    void screenshot_after_next_draw(std::string file);

    detail::Painter& painter() { return *painter_; }

  private:
    SceneTree& tree_;
    SDL_Window* window_;
    std::unique_ptr<detail::Painter> painter_;
    RenderStats stats_;
    std::string scene_path_;
};

/// Adds the renderer to the app's tree when the app has a window (call after `App::init`).
void install_renderer(App& app);

}  // namespace engine
