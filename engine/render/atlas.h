#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/math/rect2.h"
#include "engine/render/texture.h"

namespace engine::detail {

/// Small pictures packed into a few large GL textures, so sprites of different pictures share
/// one batch (sampling one of several textures per pixel costs software GL dearly). Each picture
/// sits in a padded cell whose border repeats its edge pixels, so filtering never reaches a
/// neighbour.
class Atlas {
  public:
    static constexpr int kPageSize = 2048;
    static constexpr int kMaxSide = 512;
    static constexpr int kPad = 4;

    Atlas() = default;
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    struct Place {
        unsigned texture = 0;  // the page's GL texture
        Rect2 uv;              // the picture's part of the page, in 0..1
    };
    /// Where the picture lies in the atlas (packed on first use), or nothing for pictures that
    /// do not fit (too large, empty, or a full atlas).
    std::optional<Place> place(const TextureRef& texture);
    /// Builds the smaller levels of the pages changed since the last call.
    void finish_uploads();
    /// When the pages ran full (pictures of scenes long gone hold space), starts packing anew;
    /// call between frames: the pictures still drawn are packed again on first use.
    void repack_if_full();

  private:
    struct Page {
        unsigned texture = 0;
        int shelf_y = 0, shelf_h = 0, cursor_x = 0;
        bool dirty = false;
    };
    struct Entry {
        std::weak_ptr<Texture> owner;
        uint64_t version = 0;
        int page = 0;
        int x = 0, y = 0, w = 0, h = 0;
    };
    bool allocate(int w, int h, Entry& e);
    void upload(const Texture& t, const Entry& e);

    std::vector<Page> pages_;
    std::map<const Texture*, Entry> entries_;
    bool full_ = false;
};

}  // namespace engine::detail
