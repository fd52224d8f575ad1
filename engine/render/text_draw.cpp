// Text through the glyph atlas: its coverage pages become textures (white, coverage as alpha),
// refreshed when a page has grown, and each glyph a textured rectangle.
#include <vector>

#include "engine/render/canvas.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {

namespace {
// One atlas for all canvases, made at the first call and kept until the program ends.
GlyphAtlas& glyphs() {
    static GlyphAtlas atlas;
    return atlas;
}

const TextureRef& page_texture(int index) {
    static std::vector<std::pair<TextureRef, uint64_t>> pages;
    // Growing the list may move its entries, so the returned reference holds only until a call
    // with a higher index.
    if (static_cast<size_t>(index) >= pages.size()) pages.resize(static_cast<size_t>(index) + 1);
    auto& [tex, version] = pages[static_cast<size_t>(index)];
    const AtlasPage& page = glyphs().page(index);
    if (!tex || version != page.version) {
        Image img(page.width, page.height, {1, 1, 1, 0});
        uint8_t* p = img.data();
        // One coverage byte per pixel goes into the alpha of four: pixel 2 lands in byte 11. The
        // colour stays white so the draw colour can tint it.
        for (size_t i = 0; i < page.pixels.size(); ++i) p[4 * i + 3] = page.pixels[i];
        // Updating in place keeps the same texture object for those who already hold it.
        if (tex)
            tex->update(std::move(img));
        else
            tex = Texture::from_image(std::move(img));
        version = page.version;
    }
    return tex;
}

void draw_layer(Canvas& canvas, const std::vector<GlyphQuad>& quads, GlyphLayer layer, Vec2 pos,
                Color color) {
    for (const GlyphQuad& q : quads) {
        if (q.layer != layer) continue;
        Rect2 src{static_cast<double>(q.source.x), static_cast<double>(q.source.y),
                  static_cast<double>(q.source.w), static_cast<double>(q.source.h)};
        // The page is looked up after quads() has run, so a page changed by that call is uploaded
        // first.
        canvas.draw_texture_rect_region(page_texture(q.page), {q.dest.position + pos, q.dest.size},
                                        src, color);
    }
}
}  // namespace

void Canvas::draw_text(const TextLayout& layout, Vec2 pos, const TextStyle& style) {
    if (!pos.is_finite()) return;
    bool outlined = style.outline_width > 0;
    std::vector<GlyphQuad> quads = glyphs().quads(layout, outlined ? style.outline_width : 0.0);
    // An outlined text casts the shadow of its outline, not of the thinner fill.
    GlyphLayer silhouette = outlined ? GlyphLayer::Outline : GlyphLayer::Fill;
    if (style.shadow_color.a > 0)
        draw_layer(*this, quads, silhouette, pos + style.shadow_offset, style.shadow_color);
    // Each layer is finished for the whole text before the next, so a glyph's outline cannot cover
    // its neighbour's fill.
    if (outlined) draw_layer(*this, quads, GlyphLayer::Outline, pos, style.outline_color);
    draw_layer(*this, quads, GlyphLayer::Fill, pos, style.color);
}

void Canvas::draw_string(const Font& font, Vec2 pos, std::string_view utf8, double size,
                         Color color) {
    TextSettings settings;
    settings.size = size;
    TextStyle style;
    style.color = color;
    // Lays the text out anew on each call; text that stays the same can keep a TextLayout and use
    // draw_text().
    draw_text(TextLayout(font, utf8, settings), pos, style);
}

}  // namespace engine
