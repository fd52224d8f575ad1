#pragma once

#include <string_view>
#include <vector>

namespace engine::detail {

constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Decodes UTF-8. Every byte that does not start a well-formed sequence (stray continuation
/// bytes, overlong forms, surrogates, values above U+10FFFF, cut-off sequences) becomes one
/// U+FFFD, and decoding resumes at the next byte.
std::vector<char32_t> decode_utf8(std::string_view text);

}  // namespace engine::detail
