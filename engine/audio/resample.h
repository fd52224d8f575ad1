#pragma once

#include <cstddef>

namespace engine::detail {

/// Adds `frames` stereo output frames to `out`, read from interleaved `src` (1 or 2 channels,
/// `src_frames` long) starting at source position `pos` and moving `step` source frames per
/// output frame, with linear interpolation. Mono goes to both sides. Stops at the source's end;
/// returns the output frames written.
size_t mix_resampled(const float* src, size_t src_frames, int channels, double pos, double step,
                     float* out, size_t frames, float gain);

}  // namespace engine::detail
