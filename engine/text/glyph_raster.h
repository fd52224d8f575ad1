#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine::detail {

class FontFace;

/// One glyph to rasterise. Lengths in 1/64 px.
struct GlyphRequest {
    FontFace* face = nullptr;
    double weight = 0.0;
    std::int32_t size64 = 0;
    std::uint32_t glyph = 0;
    std::int32_t outline64 = 0;  ///< 0: the fill; else the outline reaching this far out.
    std::int32_t shift64 = 0;    ///< Horizontal shift of the pen inside its pixel.
};

/// A coverage bitmap; its top-left lies at (pen x + left, baseline − top).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> pixels;
};

/// Rasterises a glyph with FreeType: its fill, or its outline (see grown_outline). Gives an
/// empty bitmap for blank glyphs such as spaces, and nothing when FreeType fails or the bitmap
/// would be absurdly large (logged once).
std::optional<GlyphBitmap> rasterise(const GlyphRequest& request);

}  // namespace engine::detail
