/*
 * Carries mixed sound from the frame loop to SDL's audio thread. push() writes into a ring and
 * fill() reads from it on the device thread, so the ring is what the two sides share. Playback
 * waits for a small reserve, and a cap on the ring's level bounds the delay.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace engine::detail {

namespace {
constexpr double kPrimeSeconds = 0.035;  // about two frames of 60 Hz ahead of the device
constexpr double kMaxSeconds = 0.12;

void device_callback(void* user, Uint8* stream, int bytes) {
    // A stereo float frame takes 8 bytes, so a request for 8192 bytes is 1024 frames.
    static_cast<AudioDevice*>(user)->fill(reinterpret_cast<float*>(stream),
                                          static_cast<size_t>(bytes) / (2 * sizeof(float)));
}
}  // namespace

AudioDevice::AudioDevice(int sample_rate)
    : ring_(static_cast<size_t>(sample_rate * kMaxSeconds) * 2),
      prime_frames_(static_cast<size_t>(sample_rate * kPrimeSeconds)),
      max_frames_(static_cast<size_t>(sample_rate * kMaxSeconds)) {}

std::unique_ptr<AudioDevice> AudioDevice::open(int sample_rate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_error("audio", std::string("no sound device, playing silence: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<AudioDevice> device(new AudioDevice(sample_rate));
    SDL_AudioSpec want{};
    want.freq = sample_rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = device_callback;
    want.userdata = device.get();
    device->id_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device->id_ == 0) {
        log_error("audio", std::string("no sound device, playing silence: ") + SDL_GetError());
        // Balances the InitSubSystem above; the destructor skips it because `id_` is still 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused, so the callback starts with this call.
    SDL_PauseAudioDevice(device->id_, 0);
    return device;
}

AudioDevice::~AudioDevice() {
    if (id_ == 0) return;
    SDL_CloseAudioDevice(id_);  // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::push(std::span<const float> stereo) {
    size_t frames = stereo.size() / 2;
    size_t level = ring_.available();
    // With a cap of 5760 frames and 5000 waiting, 760 fit: of a block of 800 the last 40 are
    // dropped.
    size_t room = level < max_frames_ ? max_frames_ - level : 0;
    ring_.write(stereo.data(), std::min(frames, room));
}

void AudioDevice::fill(float* out, size_t frames) {
    // After a gap the ring first fills up a little, so that playback does not stutter.
    if (!primed_ && ring_.available() < prime_frames_) {
        std::fill(out, out + frames * 2, 0.0f);
        return;
    }
    size_t got = ring_.read(out, frames);
    // A short read ends playback until the ring has refilled to the prime level. If 600 of 1024
    // frames arrive, the other 424 are silence.
    primed_ = got == frames;
    std::fill(out + got * 2, out + frames * 2, 0.0f);
}

}  // namespace engine::detail
