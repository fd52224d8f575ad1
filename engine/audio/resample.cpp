/*
 * Reads a source at any speed and adds the result onto a stereo buffer, so several sounds can
 * share one block.
 */
#include "engine/audio/resample.h"

#include <cmath>

namespace engine::detail {

size_t mix_resampled(const float* src, size_t src_frames, int channels, double pos, double step,
                     float* out, size_t frames, float gain) {
    size_t written = 0;
    for (; written < frames; ++written) {
        // Computed afresh from the index, as a running sum would gather rounding errors.
        double p = pos + step * static_cast<double>(written);
        if (p < 0.0 || p >= static_cast<double>(src_frames)) break;
        size_t i = static_cast<size_t>(p);
        // The last frame has no successor and blends with itself: of 4 frames, p = 3.5 gives i = j
        // = 3.
        size_t j = i + 1 < src_frames ? i + 1 : i;
        float t = static_cast<float>(p - std::floor(p));
        const float* a = src + i * channels;
        const float* b = src + j * channels;
        float left = a[0] + (b[0] - a[0]) * t;
        float right = channels == 2 ? a[1] + (b[1] - a[1]) * t : left;
        out[written * 2] += left * gain;
        out[written * 2 + 1] += right * gain;
    }
    return written;
}

}  // namespace engine::detail
