#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine::detail {

/// The renderer's side of a texture: its GL object, created and refreshed on first use.
struct TextureAccess {
    static std::shared_ptr<Texture> make();
    /// The GL texture with the current pixels (uploads when new or changed); 0 for an empty one.
    static unsigned gl_texture(Texture& t);
    static void release_gl(Texture& t);
    /// Forgets every GL object (the context is going away).
    static void drop_all_gl();
};

}  // namespace engine::detail
