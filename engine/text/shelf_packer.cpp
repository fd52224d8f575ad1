/*
 * Places rectangles left to right on shelves that are stacked downward and never freed.
 */
#include "engine/text/shelf_packer.h"

namespace engine::detail {

std::optional<PixelRect> ShelfPacker::insert(int w, int h) {
    if (w <= 0 || h <= 0 || w > width_ || h > height_) return std::nullopt;
    for (Shelf& shelf : shelves_) {
        // A shelf 20 high takes heights 15 to 20, which limits the space wasted under low glyphs.
        if (h <= shelf.height && h * 4 >= shelf.height * 3 && shelf.used + w <= width_) {
            PixelRect place{shelf.used, shelf.y, w, h};
            shelf.used += w;
            return place;
        }
    }
    if (bottom_ + h > height_) return std::nullopt;
    shelves_.push_back({bottom_, h, w});
    bottom_ += h;
    return PixelRect{0, shelves_.back().y, w, h};
}

}  // namespace engine::detail
