#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/rect2.h"
#include "engine/text/text_layout.h"

namespace engine {

/// Which pass a glyph quad belongs to. A text is drawn as: its shadow (optional), then every
/// outline quad, then every fill quad, so no outline covers a neighbouring letter's fill.
enum class GlyphLayer : std::uint8_t { Outline, Fill };

/// A rectangle of whole pixels inside an atlas page.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

/// One glyph image to draw: copy `source` of page `page` into `dest`.
struct GlyphQuad {
    int page = 0;      ///< Index of the atlas page.
    PixelRect source;  ///< Pixels in that page.
    Rect2 dest;        ///< Pixels relative to the text origin; same size as source.
    GlyphLayer layer = GlyphLayer::Fill;
};

/// One atlas page: 8-bit coverage (0 = clear, 255 = covered), row-major, top row first,
/// width × height bytes. Pages differ in size: glyphs too big for a shared page get their own.
struct AtlasPage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = 0;  ///< Grows whenever pixels change: upload again when it differs.
};

namespace detail {
class GlyphCache;
}

/// The glyph cache: rasterises glyphs on first use into pages and hands out quads.
/// Glyphs are keyed by face, weight, size, outline width and a quarter-pixel offset (small
/// sizes). Pages are never removed or moved, only added and filled, so page indexes and
/// source rects stay valid for the atlas's life. Every size in use stays cached: animate a
/// text's size by scaling its item, not by changing the font size.
///
/// For the renderer: upload page i as a one-channel texture (R8, linear filtering) whenever
/// its version changed; draw each quad as a rect at dest under the item's transform, with
/// colour = the layer's colour × coverage. Every glyph has one clear pixel around it in its page.
/// A drop shadow is the silhouette layer (Outline quads when the text has an outline, else Fill
/// quads) drawn first at the shadow offset in the shadow colour.
class GlyphAtlas {
  public:
    /// Side of the shared pages; glyphs taller or wider than half of it get a page of their own.
    static constexpr int kPageSize = 1024;

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Rasterises what the layout needs and appends its quads: all Outline quads (only when
    /// outline_width > 0) in glyph order, then all Fill quads. outline_width is how far the
    /// outline reaches beyond the glyph's edge in pixels (round corners); at most 512.
    void append_quads(const TextLayout& layout, double outline_width, std::vector<GlyphQuad>& out);
    std::vector<GlyphQuad> quads(const TextLayout& layout, double outline_width = 0.0);

    int page_count() const;
    const AtlasPage& page(int index) const;

  private:
    std::unique_ptr<detail::GlyphCache> cache_;
};

}  // namespace engine
