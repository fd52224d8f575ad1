#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The whole content of a file; nothing when it is missing or cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

/// Replaces a file as a whole. The content goes to a temporary file in the same folder, is
/// flushed to the disk and renamed over the old file, so a reader (or a crash at any moment)
/// finds either the old or the new file, never a torn one. On failure the old file stays, the
/// temporary file is removed and `error` (when given) says why.
[[nodiscard]] bool write_file_atomic(const std::filesystem::path& path, std::string_view content,
                                     std::string* error = nullptr);

}  // namespace engine
