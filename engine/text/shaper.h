#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/vec2.h"

namespace engine::detail {

class FontFace;

/// A glyph as HarfBuzz placed it, before line breaking. Pixels; y grows downward.
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0;  ///< Index of the first code point it shows.
    bool fallback = false;
    double advance = 0.0;
    Vec2 offset;
};

/// What to shape with: the face and weight, the fallback face for glyphs the face lacks.
struct ShapeFaces {
    FontFace* face = nullptr;
    double weight = 0.0;
    FontFace* fallback = nullptr;
};

/// Shapes text[begin, end) left to right at size64 (1/64 px), with the rest of `text` as
/// context. Each code point the face lacks is taken from the fallback face when that has it.
std::vector<ShapedGlyph> shape(const ShapeFaces& faces, std::int32_t size64,
                               const std::vector<char32_t>& text, std::size_t begin,
                               std::size_t end);

}  // namespace engine::detail
