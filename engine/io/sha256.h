#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The SHA-256 digest of the bytes of `text` (UTF-8 as given), as 64 lower-case hex digits.
std::string sha256_hex(std::string_view text);

}  // namespace engine
