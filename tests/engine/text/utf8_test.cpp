/*
 * Checks decode_utf8 against a table of byte strings, from plain German to damaged sequences.
 */
#include <gtest/gtest.h>

#include "engine/text/utf8.h"

using engine::detail::decode_utf8;

namespace {

constexpr char32_t R = engine::detail::kReplacementCharacter;

struct Utf8Case {
    const char* name;
    std::string_view bytes;
    std::u32string expected;
};

TEST(Utf8, DecodesWellFormedTextAndReplacesEachBadByte) {
    // Each bad byte gives its own R, and decoding resumes at the next byte: E2 82 at the end gives
    // two, while C3 before x gives one and keeps the x.
    const Utf8Case cases[] = {
        {"German", "Grüße „Ö“ – …", U"Grüße „Ö“ – …"},
        {"four bytes", "\xF0\x9F\x8C\xB8", U"\U0001F338"},
        {"stray continuation", "a\x80z", {U'a', R, U'z'}},
        {"bad lead byte", "\xFF\xFE", {R, R}},
        {"overlong slash", "\xC0\xAF", {R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"cut off at the end", "ok\xE2\x82", {U'o', U'k', R, R}},
        {"cut off by ASCII", "\xC3x", {R, U'x'}},
        {"empty", "", {}},
    };
    for (const Utf8Case& c : cases) {
        std::vector<char32_t> got = decode_utf8(c.bytes);
        EXPECT_EQ(std::u32string(got.begin(), got.end()), c.expected) << c.name;
    }
}

}  // namespace
