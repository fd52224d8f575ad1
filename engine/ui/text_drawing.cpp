/*
 * Draws laid-out text as textured quads from a shared glyph atlas. `draw_text` gets the quads for
 * a layout once, then passes them to `draw_quads` for each layer in back to front order. That
 * groups neighbouring quads by atlas page and fetches the page's texture just before drawing,
 * which is when changed pixels are uploaded.
 */
#include "engine/ui/text_drawing.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

namespace {

/// The glyph atlas with a texture per page, refreshed when the page's pixels change.
class AtlasTextures {
  public:
    GlyphAtlas& atlas() { return atlas_; }

    // The reference points into `pages_`, so a later call that grows the vector invalidates it;
    // use it at once.
    const TextureRef& page(int index) {
        if (static_cast<size_t>(index) >= pages_.size()) pages_.resize(index + 1);
        Page& p = pages_[index];
        const AtlasPage& src = atlas_.page(index);
        if (!p.texture || p.version != src.version) {
            Image img(src.width, src.height, Color{1, 1, 1, 0});
            uint8_t* px = img.data();
            // The atlas holds one byte per pixel, which becomes the alpha of a four-byte pixel;
            // the colour stays white, leaving the tint to each quad.
            for (size_t i = 0; i < src.pixels.size(); ++i) px[i * 4 + 3] = src.pixels[i];
            // Updates the existing texture in place, so references already handed out see the new
            // pixels.
            if (p.texture)
                p.texture->update(std::move(img));
            else
                p.texture = Texture::from_image(std::move(img));
            p.version = src.version;
        }
        return p.texture;
    }

  private:
    struct Page {
        TextureRef texture;
        uint64_t version = 0;
    };
    GlyphAtlas atlas_;
    std::vector<Page> pages_;
};

AtlasTextures& shared_atlas() {
    static AtlasTextures atlas;
    return atlas;
}

// Draws only the quads of one layer, in order. Pages 0, 0, 1, 0 make three canvas calls, since a
// run ends whenever the page changes.
void draw_quads(Canvas& canvas, AtlasTextures& atlas, const std::vector<GlyphQuad>& quads,
                GlyphLayer layer, Vec2 origin, Color color) {
    if (color.a <= 0.0f) return;
    std::vector<TexturedQuad> run;
    // Matches no real page, so the first quad sets the page; the flush before it finds an empty
    // run and never asks for page -1.
    int page = -1;
    auto flush = [&] {
        if (!run.empty()) canvas.draw_textured_quads(atlas.page(page), run);
        run.clear();
    };
    for (const GlyphQuad& q : quads) {
        if (q.layer != layer) continue;
        if (q.page != page) {
            flush();
            page = q.page;
        }
        Rect2 dest{q.dest.position + origin, q.dest.size};
        Rect2 source{static_cast<double>(q.source.x), static_cast<double>(q.source.y),
                     static_cast<double>(q.source.w), static_cast<double>(q.source.h)};
        run.push_back({dest, source, color});
    }
    // The last run has no page change after it to send it off.
    flush();
}

}  // namespace

void draw_text(Canvas& canvas, const TextLayout& layout, Vec2 origin, const TextStyle& style) {
    if (layout.glyphs().empty()) return;
    AtlasTextures& atlas = shared_atlas();
    double outline = std::max(style.outline_width, 0.0);
    std::vector<GlyphQuad> quads = atlas.atlas().quads(layout, outline);
    Vec2 at{std::round(origin.x), std::round(origin.y)};
    if (style.shadow_color.a > 0.0f) {
        // With an outline the shadow is cast by the wider outline shapes, otherwise it would hide
        // behind them.
        GlyphLayer silhouette = outline > 0.0 ? GlyphLayer::Outline : GlyphLayer::Fill;
        Vec2 shadow_at =
            at + Vec2{std::round(style.shadow_offset.x), std::round(style.shadow_offset.y)};
        if (style.shadow_blur <= 0.0) {
            draw_quads(canvas, atlas, quads, silhouette, shadow_at, style.shadow_color);
        } else {
            // Five copies, each with the alpha that makes them add up to the shadow's.
            double b = style.shadow_blur / 2;
            // Solves 1 - (1 - a)^5 = shadow alpha. For 0.6, a is about 0.167, and five layers let
            // 0.833^5 = 0.4 of the background through.
            float a = 1.0f - std::pow(1.0f - style.shadow_color.a, 1.0f / 5.0f);
            Color c = style.shadow_color.with_alpha(a);
            const Vec2 taps[5] = {{0, 0}, {-b, -b}, {b, -b}, {-b, b}, {b, b}};
            // The corner copies sit half the blur away on each axis: a blur of 4 shifts them by 2
            // pixels.
            for (Vec2 t : taps) draw_quads(canvas, atlas, quads, silhouette, shadow_at + t, c);
        }
    }
    if (outline > 0.0)
        draw_quads(canvas, atlas, quads, GlyphLayer::Outline, at, style.outline_color);
    draw_quads(canvas, atlas, quads, GlyphLayer::Fill, at, style.color);
}

}  // namespace engine
