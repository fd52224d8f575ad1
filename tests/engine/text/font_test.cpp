/*
 * Checks font loading against the shipped fonts: glyph coverage, weight axis, metrics, and what
 * happens when a file is missing or broken. In the failing cases Font::load still hands back a
 * font, marked by is_fallback(), and the reason goes to stderr, which the tests capture around the
 * calls. The last test moves the resource folder that font paths are resolved against and has to
 * put it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/paths.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

using engine::Font;

namespace {

const char* const kShippedFonts[] = {"fonts/Fredoka.ttf", "fonts/Andika-Regular.ttf",
                                     "fonts/Andika-Bold.ttf", "fonts/PlaypenSans.ttf",
                                     "fonts/Fallback.ttf"};

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(Font, ShippedFontsCoverGermanText) {
    const std::string german =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
        "äöüÄÖÜß„“‚‘’–…!?.,:;-()\"'%/";
    for (const char* path : kShippedFonts) {
        Font font = Font::load(path);
        // The fallback file may itself report is_fallback(), so it is exempt. For the other paths
        // a fallback would mean that the shipped file did not load.
        EXPECT_TRUE(path == std::string("fonts/Fallback.ttf") || !font.is_fallback()) << path;
        for (char32_t c : engine::detail::decode_utf8(german)) {
            EXPECT_TRUE(font.has_glyph(c)) << path << " lacks U+" << std::hex << unsigned(c);
        }
    }
    Font fallback = Font::fallback();
    for (char32_t c : {U'●', U'•', U'–', U'←', U'→', U'↑', U'↓', U'\uFFFD'}) {
        EXPECT_TRUE(fallback.has_glyph(c)) << std::hex << unsigned(c);
    }
}

TEST(Font, VariableFontsKeepTheirWeightAxis) {
    struct Case {
        const char* path;
        double min, max;
    };
    for (const Case& c :
         {Case{"fonts/Fredoka.ttf", 300, 700}, Case{"fonts/PlaypenSans.ttf", 100, 800}}) {
        auto axis = Font::load(c.path).weight_axis();
        ASSERT_TRUE(axis) << c.path;
        EXPECT_DOUBLE_EQ(axis->min, c.min) << c.path;
        EXPECT_DOUBLE_EQ(axis->max, c.max) << c.path;
    }
    EXPECT_FALSE(Font::load("fonts/Andika-Regular.ttf").weight_axis());
    // A font without an axis ignores the request: weight() stays empty even after
    // with_weight(700).
    EXPECT_FALSE(Font::load("fonts/Andika-Regular.ttf").with_weight(700).weight());
}

TEST(Font, WeightIsClampedToTheAxis) {
    Font fredoka = Font::load("fonts/Fredoka.ttf");
    EXPECT_EQ(fredoka.with_weight(600).weight(), 600.0);
    EXPECT_EQ(fredoka.with_weight(5000).weight(), 700.0);
    EXPECT_EQ(fredoka.with_weight(-1).weight(), 300.0);
    // Equality covers the weight: two separately made fonts match at 600, while 600 and 470 of the
    // same file differ.
    EXPECT_EQ(fredoka.with_weight(600), fredoka.with_weight(600));
    EXPECT_FALSE(fredoka.with_weight(600) == fredoka.with_weight(470));
}

TEST(Font, MetricsScaleWithSize) {
    for (const char* path : kShippedFonts) {
        engine::FontMetrics m20 = Font::load(path).metrics(20);
        engine::FontMetrics m40 = Font::load(path).metrics(40);
        EXPECT_GT(m20.ascent, 10.0) << path;
        EXPECT_GT(m20.descent, 2.0) << path;
        EXPECT_DOUBLE_EQ(m20.line_height, m20.ascent + m20.descent) << path;
        // Ascents are whole pixels, so doubling the size does not double them exactly: 19.4 rounds
        // to 19, but 38.8 rounds to 39 rather than 38.
        EXPECT_NEAR(m40.line_height, 2.0 * m20.line_height, 2.0) << path;
        EXPECT_EQ(m20.ascent, std::round(m20.ascent)) << path;
    }
    EXPECT_EQ(Font::load("fonts/Fredoka.ttf").metrics(0).line_height, 0.0);
    EXPECT_EQ(Font::load("fonts/Fredoka.ttf").metrics(-5).ascent, 0.0);
}

TEST(Font, MissingFileFallsBackAndIsLoggedOnce) {
    testing::internal::CaptureStderr();
    Font a = Font::load("fonts/Gibtsnicht.ttf");
    // A second load of the same path must not log again, and asking for a weight must not lose the
    // fallback mark.
    Font b = Font::load("fonts/Gibtsnicht.ttf").with_weight(600);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(log, "[text] missing font: fonts/Gibtsnicht.ttf"), 1) << log;
    EXPECT_TRUE(a.is_fallback());
    EXPECT_TRUE(b.is_fallback());
    EXPECT_FALSE(engine::TextLayout(a, "Hallo", {.size = 20}).glyphs().empty());
    EXPECT_TRUE(Font().is_fallback());
    EXPECT_TRUE(Font::load("../../etc/passwd").is_fallback());
}

TEST(Font, UnreadableFileFallsBack) {
    Font::fallback();  // loaded before the resource folder moves
    auto dir = engine::Paths::user_data() / "kaputte-schrift";
    std::filesystem::create_directories(dir / "fonts");
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the font is loaded.
    std::ofstream(dir / "fonts/Kaputt.ttf") << "keine Schrift";
    engine::Paths::set_resources(dir);
    testing::internal::CaptureStderr();
    Font font = Font::load("fonts/Kaputt.ttf");
    std::string log = testing::internal::GetCapturedStderr();
    // Put back before the checks, because other tests load shipped fonts by paths relative to this
    // folder.
    engine::Paths::set_resources(WIMSEL_TEST_RESOURCES);
    EXPECT_TRUE(font.is_fallback());
    EXPECT_EQ(count(log, "[text] unreadable font: fonts/Kaputt.ttf"), 1) << log;
}

}  // namespace
