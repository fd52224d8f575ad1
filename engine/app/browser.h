#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether the text is a web address: "http://" or "https://" (in any case), then a host, and
/// no white space or control characters anywhere.
bool is_web_address(std::string_view url);

/// Opens a web address in the system's browser. Anything that is not a web address is refused,
/// so no file or program is ever opened this way. False, with one "[app]" line on standard
/// error, when refused or when the platform could not hand it to a browser.
[[nodiscard]] bool open_web_address(const std::string& url);

}  // namespace engine
