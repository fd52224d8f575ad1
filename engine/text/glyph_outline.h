#pragma once

#include "engine/text/glyph_raster.h"

namespace engine::detail {

/// The glyph grown by `radius` pixels in every direction, with round corners: the fill united
/// with every point within radius of it. Distances come from a two-pass Euclidean distance
/// transform seeded at the fill's covered pixels (partial coverage places the edge inside its
/// pixel), so it holds at any width, also where counters are narrower than twice the radius.
GlyphBitmap grown_outline(const GlyphBitmap& fill, double radius);

}  // namespace engine::detail
