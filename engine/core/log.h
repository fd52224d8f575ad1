#pragma once

#include <string_view>

namespace engine {

/// One tagged line on standard error: "[tag] message".
void log_error(std::string_view tag, std::string_view message);
/// Like log_error, but each distinct (tag, message) is written only once per run.
void log_once(std::string_view tag, std::string_view message);

}  // namespace engine
