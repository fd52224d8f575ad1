/*
 * Renders one glyph with FreeType into a tightly packed coverage bitmap. rasterise loads the
 * outline at the requested size and weight, refuses oversized ones, shifts and renders it, then
 * copies the pixels out of the face's glyph slot, which the next load overwrites. A stroke is made
 * from the finished fill by grown_outline.
 */
#include "engine/text/glyph_raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"
#include "engine/text/font_face.h"
#include "engine/text/glyph_outline.h"

namespace engine::detail {

namespace {

// No glyph bitmap grows beyond this many pixels a side.
constexpr long kMaxBitmapSide = 4096;

GlyphBitmap copy_bitmap(const FT_Bitmap& bitmap, int left, int top) {
    GlyphBitmap out{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), left, top, {}};
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    int pitch = std::abs(bitmap.pitch);
    for (int y = 0; y < out.height; ++y) {
        // Rows are pitch bytes apart, which may exceed the width, and a negative pitch stores them
        // bottom row first; the copy is top row first without gaps.
        int row = bitmap.pitch >= 0 ? y : out.height - 1 - y;
        std::memcpy(out.pixels.data() + static_cast<std::size_t>(y) * out.width,
                    bitmap.buffer + static_cast<std::size_t>(row) * pitch, out.width);
    }
    return out;
}

// Works on the control box, which encloses the glyph without rendering it. The outline counts on
// both sides: 4000 pixels with an outline of 50 make 4100 and are refused.
bool too_large(FT_Outline& outline, std::int32_t outline64) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    long w = (box.xMax - box.xMin + 2L * outline64) / 64;
    long h = (box.yMax - box.yMin + 2L * outline64) / 64;
    return w > kMaxBitmapSide || h > kMaxBitmapSide;
}

}  // namespace

std::optional<GlyphBitmap> rasterise(const GlyphRequest& r) {
    FT_Face face = r.face->raster_face(r.size64, r.weight);
    if (!face) return std::nullopt;
    if (FT_Load_Glyph(face, r.glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) {
        return std::nullopt;
    }
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return std::nullopt;
    if (slot->outline.n_points == 0) return GlyphBitmap{};
    if (too_large(slot->outline, r.outline64)) {
        log_once("text", "glyph too large to draw");
        return std::nullopt;
    }
    // Shifted before rendering, so the fraction of a pixel shows in the antialiasing.
    FT_Outline_Translate(&slot->outline, r.shift64, 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
    GlyphBitmap fill = copy_bitmap(slot->bitmap, slot->bitmap_left, slot->bitmap_top);
    if (r.outline64 <= 0) return fill;
    return grown_outline(fill, r.outline64 / kSubunits);
}

}  // namespace engine::detail
