/*
 * Turns a laid-out text into quads that point at cached coverage images in the atlas pages.
 * append_quads walks the glyphs once per layer, builds a key from the rounded size, stroke, weight
 * and pen shift, and asks the cache for the image. On a miss the cache rasterises the glyph, finds
 * a slot for it and copies the pixels in; on a hit the stored place is used as it is. Memory
 * therefore grows with the number of distinct keys.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/text/font_face.h"
#include "engine/text/glyph_raster.h"
#include "engine/text/shelf_packer.h"

namespace engine {

namespace detail {

namespace {

constexpr double kMaxOutline = 512.0;
// Below this size glyphs are placed to a quarter pixel, above it to a whole pixel.
constexpr double kSubpixelBelowSize = 40.0;
// Clear pixels on each side of a glyph, so linear filtering at a quad's edge blends with zero and
// not with a neighbour.
constexpr int kPadding = 1;

// Whatever changes a glyph's pixels has to be part of the key, otherwise two different images
// would share one entry. Integers keep the comparison exact.
struct GlyphKey {
    std::uint32_t face = 0;
    std::uint32_t glyph = 0;
    std::int32_t size64 = 0;
    std::int32_t outline64 = 0;
    std::int32_t weight64 = 0;
    std::int32_t shift64 = 0;
    bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& k) const {
        std::size_t h = 1469598103934665603ull;
        for (std::int64_t v :
             {std::int64_t{k.face}, std::int64_t{k.glyph}, std::int64_t{k.size64},
              std::int64_t{k.outline64}, std::int64_t{k.weight64}, std::int64_t{k.shift64}}) {
            h = (h ^ static_cast<std::size_t>(v)) * 1099511628211ull;
        }
        return h;
    }
};

struct CachedGlyph {
    int page = -1;  // -1: nothing to draw
    PixelRect rect;
    int left = 0;
    int top = 0;
};

// A pen position split into a whole pixel and a shift inside it, in 1/64 px.
struct PenX {
    long pixel = 0;
    std::int32_t shift64 = 0;
};

// Rounds to the nearest quarter, then floors, so the shift is 0, 16, 32 or 48 also for negative
// positions: 10.3 gives pixel 10 and shift 16, 10.9 gives 11 and 0, -0.3 gives -1 and 48.
PenX split_pen(double x, bool subpixel) {
    if (!subpixel) return {std::lround(x), 0};
    double quarters = std::floor(x * 4.0 + 0.5);
    double pixel = std::floor(quarters / 4.0);
    return {static_cast<long>(pixel), static_cast<std::int32_t>((quarters - pixel * 4.0) * 16.0)};
}

}  // namespace

class GlyphCache {
  public:
    // Failed and blank glyphs are stored too, with page -1, so they are not rasterised again. The
    // reference stays valid as the map grows, since unordered_map does not move its elements and
    // none is erased.
    const CachedGlyph& get(const GlyphKey& key, const GlyphRequest& request) {
        auto it = glyphs_.find(key);
        if (it != glyphs_.end()) return it->second;
        CachedGlyph entry;
        if (auto bitmap = rasterise(request); bitmap && bitmap->width > 0) {
            entry = store(*bitmap);
        }
        return glyphs_.emplace(key, entry).first->second;
    }

    std::vector<AtlasPage> pages;

  private:
    CachedGlyph store(const GlyphBitmap& bitmap) {
        int w = bitmap.width + 2 * kPadding;
        int h = bitmap.height + 2 * kPadding;
        auto [page, slot] = place(w, h);
        CachedGlyph entry{page,
                          {slot.x + kPadding, slot.y + kPadding, bitmap.width, bitmap.height},
                          bitmap.left,
                          bitmap.top};
        // Taken only after place, which may add a page and so reallocate the vector.
        AtlasPage& p = pages[page];
        for (int y = 0; y < bitmap.height; ++y) {
            std::memcpy(
                &p.pixels[static_cast<std::size_t>(entry.rect.y + y) * p.width + entry.rect.x],
                &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width], bitmap.width);
        }
        ++p.version;
        return entry;
    }

    // Sizes here include the padding: a glyph 510 pixels wide needs 512 and can still go on a
    // shared page, one of 511 needs 513 and gets its own.
    std::pair<int, PixelRect> place(int w, int h) {
        constexpr int kShared = GlyphAtlas::kPageSize;
        if (w <= kShared / 2 && h <= kShared / 2) {
            for (std::size_t i = 0; i < packers_.size(); ++i) {
                if (!packers_[i]) continue;
                if (auto slot = packers_[i]->insert(w, h)) return {static_cast<int>(i), *slot};
            }
            int page = add_page(kShared, kShared);
            packers_[page].emplace(kShared, kShared);
            // Cannot fail: the page is empty and both sides are at most half of its own.
            return {page, *packers_[page]->insert(w, h)};
        }
        return {add_page(w, h), PixelRect{0, 0, w, h}};
    }

    int add_page(int w, int h) {
        AtlasPage page{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h, 0), 0};
        pages.push_back(std::move(page));
        // Keeps packers_ index for index with pages; the entry stays empty for a page that holds a
        // single glyph.
        packers_.emplace_back();
        return static_cast<int>(pages.size() - 1);
    }

    std::unordered_map<GlyphKey, CachedGlyph, GlyphKeyHash> glyphs_;
    std::vector<std::optional<ShelfPacker>> packers_;
};

}  // namespace detail

GlyphAtlas::GlyphAtlas() : cache_(std::make_unique<detail::GlyphCache>()) {}
GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::append_quads(const TextLayout& layout, double outline_width,
                              std::vector<GlyphQuad>& out) {
    if (layout.glyphs().empty()) return;
    const Font& font = layout.font();
    detail::FontFace& face = font.face();
    detail::FontFace& fallback = Font::fallback().face();
    double size = layout.settings().size;
    std::int32_t size64 = detail::to_subunits(size);
    bool subpixel = size < detail::kSubpixelBelowSize;
    // Infinity therefore means no outline, not the maximum.
    if (!std::isfinite(outline_width)) outline_width = 0.0;
    if (outline_width > detail::kMaxOutline) {
        log_once("text", "outline width clamped to 512");
        outline_width = detail::kMaxOutline;
    }
    std::int32_t outline64 = std::max(0, detail::to_subunits(outline_width));

    auto add_layer = [&](GlyphLayer layer, std::int32_t stroke64) {
        for (const LaidGlyph& g : layout.glyphs()) {
            detail::FontFace& f = g.fallback ? fallback : face;
            double weight = g.fallback ? f.clamp_weight(font.weight_value()) : font.weight_value();
            detail::PenX pen = detail::split_pen(g.origin.x, subpixel);
            // Weight is keyed in steps of 1/64, so weights that round alike share the image made
            // for the first.
            detail::GlyphKey key{f.id(),
                                 g.glyph,
                                 size64,
                                 stroke64,
                                 static_cast<std::int32_t>(std::lround(weight * 64.0)),
                                 pen.shift64};
            const detail::CachedGlyph& c =
                cache_->get(key, {&f, weight, size64, g.glyph, stroke64, pen.shift64});
            if (c.page < 0) continue;
            double x = static_cast<double>(pen.pixel + c.left);
            // The baseline goes to a whole pixel; only x keeps a fraction. A y of 20.4 with top 12
            // gives 8.
            double y = static_cast<double>(std::lround(g.origin.y) - c.top);
            out.push_back({c.page, c.rect, Rect2(x, y, c.rect.w, c.rect.h), layer});
        }
    };
    if (outline64 > 0) add_layer(GlyphLayer::Outline, outline64);
    add_layer(GlyphLayer::Fill, 0);
}

std::vector<GlyphQuad> GlyphAtlas::quads(const TextLayout& layout, double outline_width) {
    std::vector<GlyphQuad> out;
    append_quads(layout, outline_width, out);
    return out;
}

int GlyphAtlas::page_count() const {
    return static_cast<int>(cache_->pages.size());
}

const AtlasPage& GlyphAtlas::page(int index) const {
    return cache_->pages.at(index);
}

}  // namespace engine
