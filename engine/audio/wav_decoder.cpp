/*
 * Loads a WAV file through SDL and converts it to interleaved float samples, mono or stereo, at
 * the file's own rate.
 */
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/audio_files.h"
#include "engine/core/log.h"

namespace engine {

std::shared_ptr<const AudioStream> load_wav(const std::filesystem::path& path) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    // The 1 makes SDL close the file itself, also when loading fails.
    if (!file || !SDL_LoadWAV_RW(file, 1, &spec, &data, &size)) {
        log_error("audio", "cannot read WAV: " + path.string() + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    int channels = std::min<int>(spec.channels, 2);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, channels,
                          spec.freq) < 0) {
        SDL_FreeWAV(data);
        log_error("audio", "unsupported WAV format: " + path.string());
        return nullptr;
    }
    std::vector<Uint8> work(data, data + size);
    // SDL converts in place, so the buffer needs room for the largest stage: 1000 bytes of 16-bit
    // sound take 2000 as float.
    work.resize(static_cast<size_t>(size) * cvt.len_mult);
    SDL_FreeWAV(data);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(size);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        log_error("audio", "unsupported WAV format: " + path.string());
        return nullptr;
    }
    // len_cvt is the length after conversion; with none needed, the loaded size already counts
    // float bytes.
    size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : size;
    std::vector<float> samples(bytes / sizeof(float));
    // An empty vector may give a null pointer, which memcpy must not get even for zero bytes.
    if (!samples.empty()) std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    auto stream = AudioStream::from_pcm(std::move(samples), channels, spec.freq);
    if (!stream) log_error("audio", "no sound in WAV: " + path.string());
    return stream;
}

}  // namespace engine
