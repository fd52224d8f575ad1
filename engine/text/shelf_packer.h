#pragma once

#include <optional>
#include <vector>

#include "engine/text/glyph_atlas.h"

namespace engine::detail {

/// Packs rectangles into one page in rows ("shelves"), each as tall as its first rectangle.
/// A rectangle goes on the first shelf that has room and is at most a third taller than it.
class ShelfPacker {
  public:
    ShelfPacker(int width, int height) : width_(width), height_(height) {}

    /// A place for a w × h rectangle, or nothing when the page is full.
    std::optional<PixelRect> insert(int w, int h);

  private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    int width_;
    int height_;
    int bottom_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace engine::detail
