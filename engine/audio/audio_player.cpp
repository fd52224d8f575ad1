#include "engine/audio/audio_player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/audio/resample.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"

namespace engine {

namespace {
// Frame deltas of 1/60 s do not add up exactly; this close to the end counts as the end.
constexpr double kEndEpsilon = 1e-9;
}  // namespace

void AudioPlayer::set_stream(std::shared_ptr<const AudioStream> stream) {
    stream_ = std::move(stream);
    playing_ = false;
    position_ = 0.0;
}

void AudioPlayer::set_pitch(double factor) {
    if (!(factor > 0.0) || !std::isfinite(factor)) {
        log_error("audio", "pitch must be above 0, not " + std::to_string(factor));
        return;
    }
    pitch_ = factor;
}

bool AudioPlayer::play(double from_seconds) {
    if (!stream_) {
        playing_ = false;
        return false;
    }
    position_ = std::clamp(from_seconds, 0.0, stream_->length());
    playing_ = true;
    return true;
}

void AudioPlayer::enter_tree() {
    mixer_ = &Mixer::of(*tree());
}

void AudioPlayer::process(double delta) {
    if (!playing_) return;
    double end = stream_->length();
    render(position_, delta * pitch_);
    position_ = std::min(position_ + delta * pitch_, end);
    if (position_ >= end - kEndEpsilon) {
        playing_ = false;
        position_ = end;
        finished.emit();
    }
}

void AudioPlayer::render(double from, double seconds) {
    size_t frames = mixer_->block_frames();
    if (frames == 0) return;
    float* out = mixer_->bus_block(mixer_->playback_bus(bus_));
    double rate = stream_->sample_rate();
    // The block covers exactly this frame's stretch of the stream, so the next frame continues
    // where this one ended; near the end the source runs out before the block does.
    double step = seconds * rate / static_cast<double>(frames);
    detail::mix_resampled(stream_->samples().data(), stream_->frames(), stream_->channels(),
                          from * rate, step, out, frames, 1.0f);
}

}  // namespace engine
