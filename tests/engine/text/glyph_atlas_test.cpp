/*
 * Rasterises short texts through GlyphAtlas and checks both the quads it returns and the pixels it
 * writes. Text goes from a Font through a TextLayout into atlas.quads(); each quad names a page, a
 * source rectangle there and a dest rectangle in layout space, through which the helpers read
 * coverage back. Each test starts with an empty atlas, because page counts and versions depend on
 * earlier calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

using engine::Font;
using engine::GlyphAtlas;
using engine::GlyphLayer;
using engine::GlyphQuad;
using engine::TextLayout;
using engine::TextSettings;

namespace {

Font title() {
    return Font::load("fonts/Fredoka.ttf").with_weight(600);
}

// Coverage 0..1 of a quad at a pixel relative to its dest's top-left; 0 outside.
float coverage(const GlyphAtlas& atlas, const GlyphQuad& q, int x, int y) {
    // The bounds are the quad's, not the page's, so x = -1 or x = w gives 0 and never a
    // neighbouring glyph's pixels.
    if (x < 0 || y < 0 || x >= q.source.w || y >= q.source.h) return 0.0f;
    const engine::AtlasPage& page = atlas.page(q.page);
    return page.pixels[(q.source.y + y) * page.width + q.source.x + x] / 255.0f;
}

double coverage_sum(const GlyphAtlas& atlas, const GlyphQuad& q) {
    double sum = 0;
    for (int y = 0; y < q.source.h; ++y)
        for (int x = 0; x < q.source.w; ++x) sum += coverage(atlas, q, x, y);
    return sum;
}

// The outline and fill quad of a one-glyph text.
std::pair<GlyphQuad, GlyphQuad> outline_and_fill(GlyphAtlas& atlas, const Font& font,
                                                 const char* glyph, double size, double width) {
    // Needs a glyph with ink and a width above 0, or there are not two quads to index.
    auto quads = atlas.quads(TextLayout(font, glyph, {.size = size}), width);
    EXPECT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].layer, GlyphLayer::Outline);
    EXPECT_EQ(quads[1].layer, GlyphLayer::Fill);
    return {quads[0], quads[1]};
}

TEST(GlyphAtlas, OutlineGrowsTheGlyphByItsWidthOnEverySide) {
    GlyphAtlas atlas;
    struct Case {
        double size, width;
    };
    for (Case c : {Case{20, 6}, Case{32, 8}, Case{104, 18}, Case{200, 30}, Case{52, 1.5}}) {
        auto [outline, fill] = outline_and_fill(atlas, title(), "H", c.size, c.width);
        // Size 20 with width 6 must grow by 12 on each axis. Bitmaps are whole pixels, hence a
        // tolerance of 1 per edge and 2 per size.
        EXPECT_NEAR(outline.dest.size.x, fill.dest.size.x + 2 * c.width, 2.0) << c.size;
        EXPECT_NEAR(outline.dest.size.y, fill.dest.size.y + 2 * c.width, 2.0) << c.size;
        EXPECT_NEAR(outline.dest.left(), fill.dest.left() - c.width, 1.0) << c.size;
        EXPECT_NEAR(outline.dest.top(), fill.dest.top() - c.width, 1.0) << c.size;
    }
}

// Every pixel well within `width` of the glyph is covered, nothing well beyond it is: also in
// counters narrower than twice the width, where stroking the contours leaves holes.
TEST(GlyphAtlas, OutlineIsTheGlyphGrownWithoutHoles) {
    GlyphAtlas atlas;
    struct Case {
        const char* face;
        const char* glyph;
        double size, width;
    };
    const Case cases[] = {{"fonts/Fallback.ttf", "8", 150, 26},
                          {"fonts/Fredoka.ttf", "e", 104, 18},
                          {"fonts/PlaypenSans.ttf", "g", 52, 14},
                          {"fonts/Fallback.ttf", "%", 60, 12},
                          {"fonts/Andika-Bold.ttf", "B", 200, 30}};
    for (const Case& c : cases) {
        auto [outline, fill] =
            outline_and_fill(atlas, Font::load(c.face), c.glyph, c.size, c.width);
        // Shifts fill pixels into outline pixels: with the outline's left at 10 and the fill's at
        // 36, fill column 0 is outline column 26.
        int dx = static_cast<int>(fill.dest.left() - outline.dest.left());
        int dy = static_cast<int>(fill.dest.top() - outline.dest.top());
        std::vector<std::pair<int, int>> edge;  // covered fill pixels next to uncovered ones
        for (int y = 0; y < fill.source.h; ++y)
            for (int x = 0; x < fill.source.w; ++x) {
                if (coverage(atlas, fill, x, y) == 0.0f) continue;
                // Comparing with full coverage, not 0, takes in the antialiased rim and the full
                // pixels right behind it.
                if (coverage(atlas, fill, x - 1, y) < 1 || coverage(atlas, fill, x + 1, y) < 1 ||
                    coverage(atlas, fill, x, y - 1) < 1 || coverage(atlas, fill, x, y + 1) < 1)
                    edge.push_back({x + dx, y + dy});
            }
        int holes = 0, spill = 0;
        // Goes two pixels past the bitmap, where coverage reads 0, so an outline cut off by its
        // own rectangle counts as holes.
        for (int y = -2; y < outline.source.h + 2; ++y)
            for (int x = -2; x < outline.source.w + 2; ++x) {
                double nearest = 1e9;
                for (auto [ex, ey] : edge) nearest = std::min(nearest, std::hypot(ex - x, ey - y));
                bool inside_fill = coverage(atlas, fill, x - dx, y - dy) > 0.0f;
                float o = coverage(atlas, outline, x, y);
                // The band of 1.5 pixels leaves the antialiased rim untested: at width 26, pixels
                // nearer than 24.5 must be full and those beyond 27.5 empty. inside_fill is needed
                // because the middle of a thick stroke can lie further than the width from any
                // edge pixel.
                if ((inside_fill || nearest < c.width - 1.5) && o < 0.99f) ++holes;
                if (!inside_fill && nearest > c.width + 1.5 && o > 0.0f) ++spill;
            }
        EXPECT_EQ(holes, 0) << c.face << " " << c.glyph;
        EXPECT_EQ(spill, 0) << c.face << " " << c.glyph;
    }
}

TEST(GlyphAtlas, OutlineQuadsComeBeforeFillQuads) {
    GlyphAtlas atlas;
    auto quads = atlas.quads(TextLayout(title(), "3/5 Seiten", {.size = 32}), 8);
    ASSERT_EQ(quads.size(), 18u);  // nine glyphs with ink, twice
    for (std::size_t i = 0; i < quads.size(); ++i) {
        // Drawn in this order, no letter's outline can cover its neighbour's fill.
        EXPECT_EQ(quads[i].layer, i < 9 ? GlyphLayer::Outline : GlyphLayer::Fill);
    }
    EXPECT_EQ(atlas.quads(TextLayout(title(), "3/5 Seiten", {.size = 32})).size(), 9u);
}

TEST(GlyphAtlas, CachedGlyphsLeaveThePagesUnchanged) {
    GlyphAtlas atlas;
    TextLayout layout(title(), "Grüße aus dem Wald", {.size = 24});
    auto first = atlas.quads(layout, 6);
    ASSERT_EQ(atlas.page_count(), 1);
    std::uint64_t version = atlas.page(0).version;
    EXPECT_GT(version, 0u);
    auto again = atlas.quads(layout, 6);
    // A repeat must come from the cache; a higher version would mean the page was written again.
    EXPECT_EQ(atlas.page(0).version, version);
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(again[i].source.x, first[i].source.x);
        EXPECT_EQ(again[i].source.y, first[i].source.y);
        EXPECT_EQ(again[i].dest, first[i].dest);
    }
    // N and ! are new, while e and u were already drawn at this size, so the page must be written
    // again.
    atlas.quads(TextLayout(title(), "Neu!", {.size = 24}));
    EXPECT_GT(atlas.page(0).version, version);
}

TEST(GlyphAtlas, GlyphsKeepAClearBorderInTheirPage) {
    GlyphAtlas atlas;
    for (const GlyphQuad& q : atlas.quads(TextLayout(title(), "Hallo Welt", {.size = 40}), 4)) {
        const engine::AtlasPage& page = atlas.page(q.page);
        // These stop the test on failure because the loop below reads one pixel beyond the source
        // rectangle.
        ASSERT_GE(q.source.x, 1);
        ASSERT_GE(q.source.y, 1);
        ASSERT_LE(q.source.x + q.source.w + 1, page.width);
        ASSERT_LE(q.source.y + q.source.h + 1, page.height);
        EXPECT_EQ(q.dest.size.x, q.source.w);
        EXPECT_EQ(q.dest.size.y, q.source.h);
        for (int x = -1; x <= q.source.w; ++x)
            for (int y : {-1, q.source.h}) {
                EXPECT_EQ(page.pixels[(q.source.y + y) * page.width + q.source.x + x], 0);
            }
        EXPECT_GT(coverage_sum(atlas, q), 10.0);
    }
}

TEST(GlyphAtlas, VeryLargeGlyphsGetTheirOwnPage) {
    GlyphAtlas atlas;
    auto small = atlas.quads(TextLayout(title(), "Ende", {.size = 150}), 26);
    EXPECT_EQ(atlas.page_count(), 1);
    auto big = atlas.quads(TextLayout(title(), "W", {.size = 600}), 30);
    ASSERT_EQ(big.size(), 2u);
    // Outline and fill each take a page, so 1 + 2 = 3, cut to the glyph plus a clear pixel on each
    // side.
    EXPECT_EQ(atlas.page_count(), 3);
    for (const GlyphQuad& q : big) {
        const engine::AtlasPage& page = atlas.page(q.page);
        EXPECT_NE(q.page, 0);
        EXPECT_EQ(page.width, q.source.w + 2);
        EXPECT_EQ(page.height, q.source.h + 2);
        EXPECT_GT(q.source.w, GlyphAtlas::kPageSize / 2);
    }
    // Earlier quads stay valid.
    EXPECT_GT(coverage_sum(atlas, small[0]), 100.0);
}

// Fredoka keeps its advances across weights; its strokes, and so its glyphs, grow.
TEST(GlyphAtlas, WeightAxisChangesGlyphWidth) {
    GlyphAtlas atlas;
    for (const char* path : {"fonts/Fredoka.ttf", "fonts/PlaypenSans.ttf"}) {
        Font font = Font::load(path);
        auto light = atlas.quads(TextLayout(font.with_weight(300), "o", {.size = 60}));
        auto bold = atlas.quads(TextLayout(font.with_weight(700), "o", {.size = 60}));
        ASSERT_EQ(light.size(), 1u);
        ASSERT_EQ(bold.size(), 1u);
        EXPECT_GE(bold[0].dest.size.x, light[0].dest.size.x + 3) << path;
        // A wider box alone would not prove thicker strokes, so the ink is compared too.
        EXPECT_GT(coverage_sum(atlas, bold[0]), 1.3 * coverage_sum(atlas, light[0])) << path;
    }
    TextSettings settings{.size = 40};
    Font hand = Font::load("fonts/PlaypenSans.ttf");
    // In this face the advances follow the weight as well, so the whole word measures wider.
    EXPECT_GT(TextLayout(hand.with_weight(640), "Wimsel", settings).size().x,
              TextLayout(hand.with_weight(470), "Wimsel", settings).size().x + 1.0);
}

}  // namespace
