#include <mpg123.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/audio_files.h"
#include "engine/core/log.h"

namespace engine {

namespace {

struct HandleDeleter {
    void operator()(mpg123_handle* h) const {
        mpg123_close(h);
        mpg123_delete(h);
    }
};
using Mp3Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

std::shared_ptr<const AudioStream> fail(const std::filesystem::path& path, const char* why) {
    log_error("audio", std::string(why) + ": " + path.string());
    return nullptr;
}

// A decoder that hands out float samples at the file's own rate and channel count, and cuts the
// encoder's padding (gapless) so that lengths are exact.
Mp3Handle make_decoder() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
    int err = MPG123_OK;
    Mp3Handle h(mpg123_new(nullptr, &err));
    if (!h) return nullptr;
    mpg123_param(h.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
    mpg123_format_none(h.get());
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(h.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    return h;
}

}  // namespace

std::shared_ptr<const AudioStream> load_mp3(const std::filesystem::path& path) {
    Mp3Handle h = make_decoder();
    if (!h) return fail(path, "no MP3 decoder");
    if (mpg123_open(h.get(), path.c_str()) != MPG123_OK) return fail(path, "cannot open MP3");

    long rate = 0;
    int channels = 0;
    int encoding = 0;
    std::vector<float> samples;
    unsigned char buffer[16384];
    for (;;) {
        size_t bytes = 0;
        int result = mpg123_read(h.get(), buffer, sizeof buffer, &bytes);
        if (result == MPG123_NEW_FORMAT) {
            mpg123_getformat(h.get(), &rate, &channels, &encoding);
            // A second format mid-file would garble the samples: keep what came before.
            if (!samples.empty()) break;
            continue;
        }
        if (size_t count = bytes / sizeof(float); count > 0) {
            size_t old = samples.size();
            samples.resize(old + count);
            std::memcpy(samples.data() + old, buffer, count * sizeof(float));
        }
        if (result != MPG123_OK) break;  // MPG123_DONE at the end, an error on damage
    }
    auto stream = AudioStream::from_pcm(std::move(samples), channels, static_cast<int>(rate));
    if (!stream) return fail(path, "no sound in MP3");
    return stream;
}

}  // namespace engine
