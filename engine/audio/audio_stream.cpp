/*
 * Validates decoded samples and wraps them in an immutable shared stream.
 */
#include "engine/audio/audio_stream.h"

namespace engine {

std::shared_ptr<const AudioStream> AudioStream::from_pcm(std::vector<float> samples, int channels,
                                                         int sample_rate) {
    if ((channels != 1 && channels != 2) || sample_rate <= 0) return nullptr;
    // Cuts an incomplete last frame: 7 stereo samples become 6, and a single one leaves nothing,
    // giving null.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    if (samples.empty()) return nullptr;
    return std::shared_ptr<const AudioStream>(
        new AudioStream(std::move(samples), channels, sample_rate));
}

}  // namespace engine
