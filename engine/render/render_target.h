#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/render/image.h"

namespace engine {

class Node;
class SceneTree;
class Renderer;

/// An off-screen picture to draw a node tree into (with 4x multisampling), read back to an
/// Image. The nodes need not be in the scene tree; their world is drawn one target pixel per
/// unit, without camera, tint or lights.
class RenderTarget {
  public:
    /// A target of the given size, or null headless (no GL) and for a size GL refuses.
    static std::unique_ptr<RenderTarget> create(SceneTree& tree, int width, int height,
                                                int samples = 4);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    /// Draws `root` and everything below it over `clear`.
    void draw(Node& root, Color clear = {0, 0, 0, 0});
    /// The picture drawn last, top row first, straight alpha.
    Image read() const;

  private:
    RenderTarget(Renderer& renderer, int width, int height)
        : renderer_(renderer), width_(width), height_(height) {}
    Renderer& renderer_;
    int width_, height_;
    unsigned msaa_fbo_ = 0, msaa_rb_ = 0, resolve_fbo_ = 0, resolve_rb_ = 0;
};

}  // namespace engine
