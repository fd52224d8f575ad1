/*
 * Lays out texts with TextLayout and checks the lines, glyphs and block it measures. The
 * constructor takes a font, UTF-8 text and TextSettings; lines(), glyphs(), size() and bounds()
 * give the result. Expected values come mainly from font.metrics() and from width_of(), which
 * measures a text unwrapped, so few pixel widths are fixed here. Some tests also pass the layout
 * to a GlyphAtlas to compare what is measured with what is drawn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

using engine::Font;
using engine::HAlign;
using engine::TextLayout;
using engine::TextSettings;
using engine::VAlign;

namespace {

// Long enough to wrap to at least three lines in each case below, with umlauts, curly quotes and
// dashes as multi-byte characters.
const char* const kStory =
    "Wimsel flattert über die Wiese. „Schau mal, Pips!“, ruft sie. Die Blumen sind ganz groß "
    "und bunt – so schön! Überall summen Bienen, und Äpfel hängen an den Bäumen.";

Font reading() {
    return Font::load("fonts/Andika-Regular.ttf");
}
Font title() {
    return Font::load("fonts/Fredoka.ttf").with_weight(600);
}

double width_of(const Font& font, const char* text, double size) {
    return TextLayout(font, text, {.size = size}).size().x;
}

TEST(TextLayout, WrappedHeightIsLinesTimesLineHeightPlusSpacing) {
    struct Case {
        const char* face;
        double size, width, spacing;
    };
    const Case cases[] = {
        {"fonts/Andika-Regular.ttf", 21, 600, -3},  // dialogue
        {"fonts/Andika-Regular.ttf", 22, 560, 0},   // menu note
        {"fonts/PlaypenSans.ttf", 27, 500, 2},      // diary paragraph
        {"fonts/Fredoka.ttf", 30, 300, -12},
    };
    for (const Case& c : cases) {
        Font font = Font::load(c.face);
        TextLayout layout(
            font, kStory,
            {.size = c.size, .width = c.width, .wrap = true, .line_spacing = c.spacing});
        double lh = font.metrics(c.size).line_height;
        auto n = static_cast<double>(layout.lines().size());
        ASSERT_GT(n, 2) << c.face;
        // Spacing lies between lines only: four lines of height 30 with -3 give 4 * 30 - 3 * 3 =
        // 111, not 108.
        EXPECT_NEAR(layout.size().y, n * lh + (n - 1) * c.spacing, 1e-9) << c.face;
        for (std::size_t i = 0; i < layout.lines().size(); ++i) {
            const engine::TextLine& line = layout.lines()[i];
            EXPECT_NEAR(line.box.top(), static_cast<double>(i) * (lh + c.spacing), 1e-9);
            EXPECT_LE(line.box.size.x, c.width) << c.face << " line " << i;
        }
        EXPECT_NEAR(layout.lines().back().box.bottom(), layout.size().y, 1e-9);
    }
}

TEST(TextLayout, NegativeSpacingNeverStacksLinesBackwards) {
    Font font = reading();
    double lh = font.metrics(20).line_height;
    // The step from line to line stops at 0, so all three lines share top 0 and the block is one
    // line high.
    TextLayout layout(font, "eins\nzwei\ndrei", {.size = 20, .line_spacing = -1000});
    ASSERT_EQ(layout.lines().size(), 3u);
    EXPECT_DOUBLE_EQ(layout.size().y, lh);
    EXPECT_DOUBLE_EQ(layout.lines()[2].box.top(), 0.0);
}

TEST(TextLayout, WrapsAtSpacesAndKeepsEveryGlyph) {
    Font font = title();
    double both = width_of(font, "Wimsel Pips", 30);
    // Half a pixel of slack lets exactly the first two words fit. The space at the break counts in
    // neither line's width below, yet stays in the glyph count: 6 + 1 + 4 + 1 + 5 = 17.
    TextLayout fits(font, "Wimsel Pips Murmi", {.size = 30, .width = both + 0.5, .wrap = true});
    ASSERT_EQ(fits.lines().size(), 2u);
    EXPECT_NEAR(fits.lines()[0].box.size.x, both, 1e-6);
    EXPECT_NEAR(fits.lines()[1].box.size.x, width_of(font, "Murmi", 30), 1e-6);
    std::size_t glyphs = 0;
    for (const auto& line : fits.lines()) glyphs += line.glyph_count;
    EXPECT_EQ(glyphs, fits.glyphs().size());
    EXPECT_EQ(fits.glyphs().size(), 17u);

    // A no-break space is no place to break: the word is broken between letters instead.
    double part = width_of(font, "Wimsel\u00A0Pi", 30);
    TextLayout held(font, "Wimsel\u00A0Pips", {.size = 30, .width = part + 1, .wrap = true});
    ASSERT_EQ(held.lines().size(), 2u);
    // Six letters, the no-break space and "Pi" make nine, leaving "ps" for the second line.
    EXPECT_EQ(held.lines()[0].glyph_count, 9u);

    // Without wrap, a width breaks nothing, even when the text is wider.
    TextLayout unwrapped(font, "Wimsel Pips Murmi", {.size = 30, .width = 50});
    EXPECT_EQ(unwrapped.lines().size(), 1u);
}

TEST(TextLayout, BreaksWordsWiderThanTheBox) {
    Font font = title();
    TextLayout layout(font, "Donaudampfschifffahrt ist lang",
                      {.size = 30, .width = 120, .wrap = true});
    EXPECT_GE(layout.lines().size(), 4u);
    for (const auto& line : layout.lines()) {
        EXPECT_LE(line.box.size.x, 120.0);
        EXPECT_GT(line.glyph_count, 0u);
    }
    // Narrower than one letter: one letter per line, never an endless loop.
    TextLayout narrow(font, "Wimsel", {.size = 30, .width = 1, .wrap = true});
    EXPECT_EQ(narrow.lines().size(), 6u);
}

TEST(TextLayout, ExplicitLineBreaks) {
    Font font = reading();
    EXPECT_EQ(TextLayout(font, "eins\nzwei", {.size = 20}).lines().size(), 2u);
    // \r\n is a single break, and the final \n opens an empty third line.
    EXPECT_EQ(TextLayout(font, "eins\r\nzwei\n", {.size = 20}).lines().size(), 3u);
    TextLayout blank(font, "\n\n", {.size = 20});
    EXPECT_EQ(blank.lines().size(), 3u);
    EXPECT_EQ(blank.size().x, 0.0);
    EXPECT_NEAR(blank.size().y, 3 * font.metrics(20).line_height, 1e-9);
}

TEST(TextLayout, AlignsLinesAndTheBlockInTheBox) {
    Font font = title();
    struct Case {
        HAlign h;
        VAlign v;
        double x, y;  // fractions of the free space
    };
    const Case cases[] = {{HAlign::Left, VAlign::Top, 0, 0},
                          {HAlign::Center, VAlign::Center, 0.5, 0.5},
                          {HAlign::Right, VAlign::Bottom, 1, 1}};
    double short_w = width_of(font, "Pips", 20);
    double long_w = width_of(font, "Menü: Esc oder Start", 20);
    for (const Case& c : cases) {
        TextLayout layout(font, "Menü: Esc oder Start\nPips",
                          {.size = 20, .width = 480, .height = 200, .align = c.h, .valign = c.v});
        ASSERT_EQ(layout.lines().size(), 2u);
        double free_y = 200 - layout.size().y;
        EXPECT_NEAR(layout.lines()[0].box.left(), (480 - long_w) * c.x, 1e-6);
        EXPECT_NEAR(layout.lines()[1].box.left(), (480 - short_w) * c.x, 1e-6);
        EXPECT_NEAR(layout.bounds().top(), free_y * c.y, 1e-6);
        EXPECT_NEAR(layout.lines()[0].box.top(), free_y * c.y, 1e-6);
        EXPECT_NEAR(layout.bounds().size.x, long_w, 1e-9);
        EXPECT_NEAR(layout.glyphs()[0].origin.x, layout.lines()[0].box.left(), 2.0);
    }
    // Without a box width, lines align within the longest line.
    TextLayout centred(font, "Menü: Esc oder Start\nPips", {.size = 20, .align = HAlign::Center});
    EXPECT_NEAR(centred.lines()[1].box.left(), (long_w - short_w) / 2, 1e-6);
}

TEST(TextLayout, DrawnGlyphsStayInsideTheMeasuredBlock) {
    engine::GlyphAtlas atlas;
    // At -3 the lines move closer than the line height, yet no accent or descender may leave the
    // block.
    for (double spacing : {0.0, -3.0}) {
        TextLayout layout(reading(), kStory,
                          {.size = 21, .width = 500, .wrap = true, .line_spacing = spacing});
        // One pixel all round allows for quads on whole pixels; the sides get two more for ink
        // that overhangs its advance.
        engine::Rect2 block = layout.bounds().grown(1.0);
        for (const engine::GlyphQuad& q : atlas.quads(layout)) {
            EXPECT_GE(q.dest.top(), block.top());
            EXPECT_LE(q.dest.bottom(), block.bottom());
            EXPECT_GE(q.dest.left(), block.left() - 2.0);
            EXPECT_LE(q.dest.right(), block.right() + 2.0);
        }
    }
}

TEST(TextLayout, ShapingKerns) {
    Font font = title();
    double apart = width_of(font, "T", 60) + width_of(font, "o", 60);
    EXPECT_LT(width_of(font, "To", 60), apart - 1.0);
}

TEST(TextLayout, SymbolsTheFaceLacksComeFromTheFallback) {
    Font font = title();
    // Must hold first, or the fallback would not be exercised at all.
    ASSERT_FALSE(font.has_glyph(U'●'));
    TextLayout layout(font, "weiter ●", {.size = 13});
    ASSERT_EQ(layout.glyphs().size(), 8u);
    EXPECT_TRUE(layout.glyphs().back().fallback);
    // Glyph 0 is a font's missing-glyph box, so the fallback must really have the symbol.
    EXPECT_NE(layout.glyphs().back().glyph, 0u);
    for (std::size_t i = 0; i + 1 < layout.glyphs().size(); ++i) {
        EXPECT_FALSE(layout.glyphs()[i].fallback);
    }
    engine::GlyphAtlas atlas;
    EXPECT_EQ(atlas.quads(layout).size(), 7u);  // the space draws nothing
}

TEST(TextLayout, InvalidUtf8ShowsTheReplacementGlyph) {
    // \xFF can start no sequence and the final \xC3 lacks its second byte; each becomes one
    // replacement glyph, at index 1 and 4.
    TextLayout layout(title(), "a\xFF b\xC3", {.size = 20});
    ASSERT_EQ(layout.glyphs().size(), 5u);
    for (std::size_t i : {1u, 4u}) {
        EXPECT_TRUE(layout.glyphs()[i].fallback);
        EXPECT_NE(layout.glyphs()[i].glyph, 0u);
    }
}

TEST(TextLayout, BadInputNeverCrashes) {
    Font font = title();
    // Empty text has no lines at all, unlike "\n\n", which has three.
    EXPECT_TRUE(TextLayout(font, "", {.size = 20}).lines().empty());
    EXPECT_EQ(TextLayout(font, "", {.size = 20}).size(), engine::Vec2());
    for (double size : {0.0, -10.0, std::nan("")}) {
        TextLayout layout(font, "Hallo", {.size = size});
        EXPECT_TRUE(layout.glyphs().empty());
        EXPECT_EQ(layout.size(), engine::Vec2());
    }
    // A negative width counts as none, so even with wrap the text stays on one line.
    TextLayout negative(font, "Hallo Welt", {.size = 20, .width = -50, .height = -1, .wrap = true});
    EXPECT_EQ(negative.lines().size(), 1u);
    // One line has zero gaps, and 0 * INFINITY is NaN, so the spacing must not reach the height
    // unchecked.
    TextLayout nan_box(font, "Hallo",
                       {.size = 20, .width = std::nan(""), .line_spacing = INFINITY});
    EXPECT_TRUE(std::isfinite(nan_box.size().y));

    TextLayout huge(font, "W", {.size = 1e9});
    // The size is capped at 2048, and settings() returns the capped value, not the one passed in.
    EXPECT_EQ(huge.settings().size, 2048.0);
    engine::GlyphAtlas atlas;
    // The outline width has to be limited too, or 1e9 would ask for an impossible bitmap.
    auto quads = atlas.quads(huge, 1e9);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_GT(quads[0].source.w, 2048 / 2);
    // A NaN width counts as no outline and leaves just the fill.
    EXPECT_EQ(atlas.quads(TextLayout(font, "W", {.size = 20}), std::nan("")).size(), 1u);
}

}  // namespace
