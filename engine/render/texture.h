#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/rect2.h"
#include "engine/math/vec2.h"
#include "engine/render/image.h"

namespace engine {

namespace detail {
struct TextureAccess;
}

/// How a texture is sampled where it is drawn: filtering and wrapping belong to the drawing, not
/// to the picture, so one picture can be tiled in one place and stretched in another.
enum class TextureFilter { Linear, Nearest };

/// A picture for drawing. A picture loaded by path knows its size from the file's header at once
/// and decodes its pixels when they are first needed; the pixels live on the CPU until the
/// renderer first draws it. Shared by everything that draws it (std::shared_ptr); pictures loaded
/// by path are cached.
class Texture {
  public:
    /// The picture at a resource path ("assets/alpen/fels.png"), from the cache when loaded
    /// before. A missing file or one that is no picture gives the placeholder (a magenta and
    /// white checker) and one "[render] missing picture: path" line; a picture whose body turns
    /// out damaged when decoded shows magenta with the same line. It never fails.
    static std::shared_ptr<Texture> load(std::string_view resource_path);
    /// Whether a picture exists at the resource path (check before loading a picture that may
    /// be absent).
    static bool exists(std::string_view resource_path);
    /// A texture made from pixels at run time. `mipmaps` builds smaller levels for drawing shrunk.
    static std::shared_ptr<Texture> from_image(Image image, bool mipmaps = false);
    /// The shared placeholder picture for missing files.
    static std::shared_ptr<Texture> placeholder();
    /// Drops cached pictures that nothing else holds any more.
    static void release_unused();

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<double>(width_), static_cast<double>(height_)}; }
    /// The resource path it was loaded from; empty for textures made at run time.
    const std::string& path() const { return path_; }
    bool is_placeholder() const { return placeholder_; }
    bool has_mipmaps() const { return mipmaps_; }

    /// The picture's pixels (straight alpha). Loaded pictures may have handed their pixels to
    /// the GPU; they are decoded again on demand.
    const Image& image() const;
    /// The bounding box of the non-transparent pixels, in picture pixels.
    Rect2 used_rect() const;
    /// A new texture holding a copy of a part of this picture, so linear filtering at its border
    /// never picks up the pixels around it.
    std::shared_ptr<Texture> cut_out(const Rect2& region) const;

    /// Replaces the pixels (and possibly the size); uploaded again before the next draw.
    void update(Image image);
    /// Increases on every change of the pixels.
    uint64_t version() const { return version_; }

  private:
    friend struct detail::TextureAccess;
    Texture() = default;

    std::string path_;
    int width_ = 0;
    int height_ = 0;
    bool placeholder_ = false;
    bool mipmaps_ = false;
    uint64_t version_ = 1;
    mutable Image image_;
    mutable bool image_loaded_ = true;
    mutable bool used_known_ = false;
    mutable Rect2 used_;
    // GPU side, managed by the renderer.
    unsigned gl_id_ = 0;
    uint64_t gl_version_ = 0;
};

/// Keeps a texture alive: nodes hold one of these, never a raw pointer.
using TextureRef = std::shared_ptr<Texture>;

}  // namespace engine
