/*
 * Splits a range of text into runs by face and shapes each with HarfBuzz, appending the glyphs in
 * text order. wants_fallback picks the face for a code point, partly from the choice before it,
 * and shape closes a run where that choice changes. One buffer serves all runs of a call.
 */
#include "engine/text/shaper.h"

#include <hb.h>

#include "engine/text/font_face.h"

namespace engine::detail {

namespace {

// Marks and joiners stay with the face of the letter before them.
bool joins_previous(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200C || c == 0x200D;
}

// The face itself is asked first, so a mark follows the letter before it only if the face lacks
// that mark. A letter that neither face has stays with the main one.
bool wants_fallback(const ShapeFaces& faces, char32_t c, bool previous) {
    if (faces.face->has_glyph(c)) return false;
    if (joins_previous(c)) return previous;
    return faces.fallback && faces.fallback != faces.face && faces.fallback->has_glyph(c);
}

void shape_run(hb_buffer_t* buffer, hb_font_t* font, bool fallback,
               const std::vector<char32_t>& text, std::size_t begin, std::size_t end,
               std::vector<ShapedGlyph>& out) {
    hb_buffer_clear_contents(buffer);
    // The whole text goes in, so the run is shaped in context and clusters are indexes into text,
    // not into the run; break_paragraph relies on that.
    hb_buffer_add_codepoints(buffer, reinterpret_cast<const hb_codepoint_t*>(text.data()),
                             static_cast<int>(text.size()), static_cast<unsigned>(begin),
                             static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_buffer_set_language(buffer, hb_language_from_string("de", -1));
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index. HarfBuzz's y points up, hence the sign.
        out.push_back({info[i].codepoint, info[i].cluster, fallback, pos[i].x_advance / kSubunits,
                       Vec2{pos[i].x_offset / kSubunits, -pos[i].y_offset / kSubunits}});
    }
}

}  // namespace

std::vector<ShapedGlyph> shape(const ShapeFaces& faces, std::int32_t size64,
                               const std::vector<char32_t>& text, std::size_t begin,
                               std::size_t end) {
    std::vector<ShapedGlyph> out;
    if (begin >= end || !faces.face->valid()) return out;
    hb_buffer_t* buffer = hb_buffer_create();
    std::size_t run_begin = begin;
    bool run_fallback = wants_fallback(faces, text[begin], false);
    for (std::size_t i = begin + 1; i <= end; ++i) {
        // At the end the opposite choice is forced, which flushes the last run.
        bool fallback = i < end ? wants_fallback(faces, text[i], run_fallback) : !run_fallback;
        if (fallback == run_fallback) continue;
        if (run_fallback) {
            shape_run(
                buffer,
                faces.fallback->shaping_font(size64, faces.fallback->clamp_weight(faces.weight)),
                true, text, run_begin, i, out);
        } else {
            shape_run(buffer, faces.face->shaping_font(size64, faces.weight), false, text,
                      run_begin, i, out);
        }
        run_begin = i;
        run_fallback = fallback;
    }
    hb_buffer_destroy(buffer);
    return out;
}

}  // namespace engine::detail
