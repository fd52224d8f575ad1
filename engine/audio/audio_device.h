#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/sample_ring.h"

namespace engine::detail {

/// The sound device: SDL's audio thread pulls stereo float frames from a ring that the frame
/// fills. The device thread only copies from the ring; it never locks and never touches the
/// mixer.
class AudioDevice {
  public:
    /// Opens the default device (SDL converts to its format); null with one line on failure.
    static std::unique_ptr<AudioDevice> open(int sample_rate);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Hands over one frame's mix. What would raise the latency above its bound is dropped (a
    /// frame loop running faster than real time).
    void push(std::span<const float> stereo);

    /// Called on the device thread.
    void fill(float* out, size_t frames);

  private:
    AudioDevice(int sample_rate);

    SampleRing ring_;
    size_t prime_frames_;  // the level to reach before playing (again)
    size_t max_frames_;    // the most the ring may hold
    uint32_t id_ = 0;
    bool primed_ = false;  // device thread only
};

}  // namespace engine::detail
