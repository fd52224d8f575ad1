/*
 * Turns UTF-8 text into positioned glyphs and lines. The constructor cleans the settings, splits
 * the text at newlines and has each paragraph shaped and wrapped into raw lines that start at x 0.
 * Only then does it align them, because without a set width or height the box takes its size from
 * the finished lines.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/text/font_face.h"
#include "engine/text/line_breaker.h"
#include "engine/text/shaper.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

constexpr double kMaxSize = 2048.0;

double finite_or_zero(double v) {
    return std::isfinite(v) ? v : 0.0;
}

TextSettings sanitized(TextSettings s) {
    // Comes before the clamp, so an infinite size becomes 0 and gives an empty layout, not one at
    // 2048.
    s.size = finite_or_zero(s.size);
    if (s.size > kMaxSize) {
        log_once("text", "font size " + std::to_string(s.size) + " clamped to 2048");
        s.size = kMaxSize;
    }
    s.width = finite_or_zero(s.width);
    s.height = finite_or_zero(s.height);
    s.line_spacing = finite_or_zero(s.line_spacing);
    return s;
}

// Code points as shaped: carriage returns dropped, tabs set as spaces.
std::vector<char32_t> prepared_text(std::string_view utf8) {
    // Clusters index this cleaned text, so all edits happen before shaping. Dropping carriage
    // returns makes CR LF a single line break.
    std::vector<char32_t> text = detail::decode_utf8(utf8);
    std::erase(text, U'\r');
    std::replace(text.begin(), text.end(), U'\t', U' ');
    return text;
}

// Spaces lines may break at; a no-break space (U+00A0) is not one.
bool is_space(char32_t c) {
    return c == U' ' || c == U'\u3000';
}

// A line as laid out before alignment: its glyphs with pen positions from the line's start.
struct RawLine {
    std::vector<detail::ShapedGlyph> glyphs;
    std::vector<double> pen;
    double width = 0.0;
};

void break_paragraph(const detail::ShapeFaces& faces, std::int32_t size64,
                     const std::vector<char32_t>& text, std::size_t begin, std::size_t end,
                     double wrap_width, std::vector<RawLine>& out) {
    std::vector<detail::ShapedGlyph> shaped = detail::shape(faces, size64, text, begin, end);
    std::vector<bool> spaces(shaped.size());
    // cluster counts from the start of the whole text, not of the paragraph, so no offset is
    // added.
    for (std::size_t i = 0; i < shaped.size(); ++i) spaces[i] = is_space(text[shaped[i].cluster]);
    for (const detail::LineSpan& span : detail::break_lines(shaped, spaces, wrap_width)) {
        RawLine line;
        // Leaves out trailing spaces, though their glyphs stay in the line.
        line.width = span.width;
        double pen = 0.0;
        for (std::size_t i = span.begin; i < span.end; ++i) {
            line.glyphs.push_back(shaped[i]);
            line.pen.push_back(pen);
            pen += shaped[i].advance;
        }
        out.push_back(std::move(line));
    }
}

// Content wider than the box gives a negative offset: 140 centred in 100 starts at -20 and sticks
// out evenly.
double aligned(double box, double content, HAlign align) {
    if (align == HAlign::Center) return (box - content) / 2.0;
    if (align == HAlign::Right) return box - content;
    return 0.0;
}

double aligned(double box, double content, VAlign align) {
    if (align == VAlign::Center) return (box - content) / 2.0;
    if (align == VAlign::Bottom) return box - content;
    return 0.0;
}

}  // namespace

TextLayout::TextLayout(const Font& font, std::string_view utf8, const TextSettings& settings)
    : font_(font), settings_(sanitized(settings)) {
    if (!(settings_.size > 0.0) || utf8.empty()) return;
    detail::FontFace& face = font_.face();
    detail::ShapeFaces faces{&face, font_.weight_value(), &Font::fallback().face()};
    std::int32_t size64 = detail::to_subunits(settings_.size);
    double wrap_width = settings_.wrap ? settings_.width : 0.0;

    std::vector<char32_t> text = prepared_text(utf8);
    std::vector<RawLine> raw;
    std::size_t begin = 0;
    // Runs one past the end so the last paragraph is closed as well. Text ending in a newline thus
    // gets an empty last line, and raw holds at least one line, which raw.size() - 1 below relies
    // on.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != U'\n') continue;
        break_paragraph(faces, size64, text, begin, i, wrap_width, raw);
        begin = i + 1;
    }

    FontMetrics m = font_.metrics(settings_.size);
    // The advance from line to line never goes backwards.
    settings_.line_spacing = std::max(settings_.line_spacing, -m.line_height);
    double advance = m.line_height + settings_.line_spacing;
    double width = 0.0;
    for (const RawLine& line : raw) width = std::max(width, line.width);
    // Spacing counts between lines only: three lines of 20 with spacing 5 make 20 + 2 * 25 = 70.
    double height = m.line_height + advance * static_cast<double>(raw.size() - 1);
    size_ = {width, height};

    double box_w = settings_.width > 0.0 ? settings_.width : width;
    double box_h = settings_.height > 0.0 ? settings_.height : height;
    double top = aligned(box_h, height, settings_.valign);
    bounds_ = {aligned(box_w, width, settings_.align), top, width, height};

    for (std::size_t n = 0; n < raw.size(); ++n) {
        const RawLine& line = raw[n];
        // Each line is aligned by its own width, while bounds_ used the widest.
        double x = aligned(box_w, line.width, settings_.align);
        double y = top + advance * static_cast<double>(n);
        TextLine out{{x, y, line.width, m.line_height}, y + m.ascent, glyphs_.size(), 0};
        for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
            const detail::ShapedGlyph& g = line.glyphs[i];
            glyphs_.push_back({g.glyph, g.fallback,
                               Vec2{x + line.pen[i] + g.offset.x, out.baseline + g.offset.y}});
        }
        out.glyph_count = glyphs_.size() - out.first_glyph;
        lines_.push_back(out);
    }
}

}  // namespace engine
