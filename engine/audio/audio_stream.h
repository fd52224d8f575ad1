#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// Decoded sound: interleaved float samples (-1..1) of one or two channels at a sample rate.
/// Streams are immutable once made and shared between players.
class AudioStream {
  public:
    /// A stream of `samples` (interleaved), or null for no samples, a channel count other than
    /// 1 or 2, or a sample rate that is not positive.
    static std::shared_ptr<const AudioStream> from_pcm(std::vector<float> samples, int channels,
                                                       int sample_rate);

    int channels() const { return channels_; }
    int sample_rate() const { return sample_rate_; }
    size_t frames() const { return samples_.size() / static_cast<size_t>(channels_); }
    /// Seconds at normal speed.
    double length() const { return static_cast<double>(frames()) / sample_rate_; }
    const std::vector<float>& samples() const { return samples_; }

  private:
    AudioStream(std::vector<float> samples, int channels, int sample_rate)
        : samples_(std::move(samples)), channels_(channels), sample_rate_(sample_rate) {}

    std::vector<float> samples_;
    int channels_;
    int sample_rate_;
};

}  // namespace engine
