/*
 * Turns UTF-8 bytes into code points by trying one sequence at each position, then stepping over
 * the whole sequence or, if it is malformed, over a single byte. Bad input does not stop the
 * decoding; it shows up as replacement characters in the result.
 */
#include "engine/text/utf8.h"

#include <cstdint>

namespace engine::detail {

namespace {

bool is_continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes one sequence at text[i]; returns its length, or 0 when it is not well-formed.
std::size_t decode_one(std::string_view text, std::size_t i, char32_t& out) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // Tested before the loop, which would otherwise read past the end on a cut-off sequence.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if (!is_continuation(byte(i + k))) return 0;
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    // `min` catches overlong forms: C0 AF decodes to 0x2F, below 0x80, so both bytes end up as
    // replacement characters.
    if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    out = value;
    return length;
}

}  // namespace

std::vector<char32_t> decode_utf8(std::string_view text) {
    std::vector<char32_t> out;
    // A code point takes at least one byte, so this capacity suffices.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        std::size_t n = decode_one(text, i, cp);
        if (n == 0) {
            out.push_back(kReplacementCharacter);
            ++i;
        } else {
            out.push_back(cp);
            i += n;
        }
    }
    return out;
}

}  // namespace engine::detail
