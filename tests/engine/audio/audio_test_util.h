#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/audio_stream.h"

namespace test {

inline constexpr double kFrame = 1.0 / 60.0;

/// A mono stream of `seconds` at `rate`: a constant `level`, or a sine of `hz` at that amplitude.
inline std::shared_ptr<const engine::AudioStream> tone(double seconds, int rate, float level,
                                                       double hz = 0.0) {
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = hz == 0.0
                   ? level
                   : level * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
    return engine::AudioStream::from_pcm(std::move(s), 1, rate);
}

/// Sign changes of one channel of interleaved samples.
inline int zero_crossings(const std::vector<float>& samples, int channels, int channel) {
    int count = 0;
    for (size_t i = channel + channels; i < samples.size(); i += channels)
        if ((samples[i - channels] < 0.0f) != (samples[i] < 0.0f)) ++count;
    return count;
}

}  // namespace test
