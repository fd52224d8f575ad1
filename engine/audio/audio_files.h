#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/audio_stream.h"

namespace engine {

/// Decodes a whole MP3 file (short files such as voice lines). A missing, empty or undecodable
/// file gives null and one "[audio]" line on standard error.
std::shared_ptr<const AudioStream> load_mp3(const std::filesystem::path& path);

/// Reads a whole WAV file (PCM or float of any width SDL reads; more than two channels are
/// mixed down to stereo). A missing, empty or malformed file gives null and one "[audio]" line.
std::shared_ptr<const AudioStream> load_wav(const std::filesystem::path& path);

}  // namespace engine
