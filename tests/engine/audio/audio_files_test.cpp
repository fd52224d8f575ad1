/*
 * Checks that MP3 and WAV files decode to the right format, length and sample values, and that an
 * unusable file gives no stream and a message on stderr. MP3 input comes from the fixtures folder,
 * while WAV input and broken files are built as byte strings and written to the temp folder. The
 * decoded tones are judged by counting sign changes, which needs no reference recording.
 */
#include "engine/audio/audio_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio_test_util.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = fs::path(WIMSEL_TEST_FIXTURES) / "audio";

// The temporary stream closes at the end of its statement, so the bytes are on disk before the
// path is handed to a loader. A second call with the same name overwrites the first file.
fs::path write_file(const std::string& name, const std::string& bytes) {
    fs::path path = fs::temp_directory_path() / ("wimsel-audio-" + name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

template <class T>
void put(std::string& out, T value) {
    // Copies the value's bytes in memory order, so the field width is that of T; callers name T
    // where the header needs a fixed size.
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A 16-bit PCM WAV file (little-endian machine) of interleaved samples.
std::string wav16(int channels, int rate, const std::vector<int16_t>& samples) {
    std::string out = "RIFF";
    uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    // The RIFF size counts what follows its own field: 4 bytes "WAVE", 24 of format chunk and 8 of
    // data header make 36. Six samples give data = 12 and a size of 48.
    put<uint32_t>(out, 36 + data);
    out += "WAVEfmt ";
    put<uint32_t>(out, 16);
    put<uint16_t>(out, 1);
    put<uint16_t>(out, static_cast<uint16_t>(channels));
    put<uint32_t>(out, static_cast<uint32_t>(rate));
    put<uint32_t>(out, static_cast<uint32_t>(rate * channels * 2));
    put<uint16_t>(out, static_cast<uint16_t>(channels * 2));
    put<uint16_t>(out, 16);
    out += "data";
    put<uint32_t>(out, data);
    for (int16_t s : samples) put(out, s);
    return out;
}

}  // namespace

TEST(AudioFiles, Mp3DecodesToTheExactLengthAndPitch) {
    struct Case {
        const char* file;
        int channels;
        std::vector<double> hz;  // per channel
    };
    const Case cases[] = {
        {"tone_440_mono.mp3", 1, {440.0}},
        {"tone_440_660_stereo.mp3", 2, {440.0, 660.0}},
    };
    for (const Case& c : cases) {
        auto stream = engine::load_mp3(kFixtures / c.file);
        ASSERT_TRUE(stream) << c.file;
        EXPECT_EQ(stream->channels(), c.channels);
        EXPECT_EQ(stream->sample_rate(), 22050);
        EXPECT_EQ(stream->frames(), 11025u);  // the encoder's padding is cut
        EXPECT_DOUBLE_EQ(stream->length(), 0.5);
        // A sine changes sign twice per period, so 440 Hz over 0.5 s gives about 440 changes and
        // 660 Hz about 660. Checking each channel against its own pitch also catches swapped
        // channels.
        for (int ch = 0; ch < c.channels; ++ch)
            EXPECT_NEAR(test::zero_crossings(stream->samples(), c.channels, ch), 2 * c.hz[ch] * 0.5,
                        4)
                << c.file << " channel " << ch;
        float peak = 0.0f;
        for (float s : stream->samples()) peak = std::max(peak, std::abs(s));
        EXPECT_NEAR(peak, 0.5f, 0.08f);
    }
}

TEST(AudioFiles, BadFilesGiveNoStream) {
    struct Case {
        const char* name;
        fs::path path;
    };
    std::string real_mp3;
    {
        std::ifstream in(kFixtures / "tone_440_mono.mp3", std::ios::binary);
        real_mp3.assign(std::istreambuf_iterator<char>(in), {});
    }
    const Case cases[] = {
        {"missing", kFixtures / "nicht_da.mp3"},
        {"empty", write_file("empty.mp3", "")},
        {"text", write_file("text.mp3", "Das ist keine Tondatei, nur Text.\n")},
        {"header only", write_file("header.mp3", real_mp3.substr(0, 40))},
        {"folder", kFixtures},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(engine::load_mp3(c.path)) << c.name;
        // rfind with position 0 matches at the start alone, so this is a prefix test; empty output
        // gives npos and fails.
        EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("[audio] ", 0), 0u) << c.name;
    }
    for (const Case& c :
         {Case{"missing", kFixtures / "nicht_da.wav"}, Case{"empty", write_file("empty.wav", "")},
          Case{"mp3", kFixtures / "tone_440_mono.mp3"},
          Case{"no samples", write_file("nothing.wav", wav16(1, 8000, {}))}}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(engine::load_wav(c.path)) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("[audio] ", 0), 0u) << c.name;
    }
}

TEST(AudioFiles, WavReadsAsFloatSamples) {
    fs::path path =
        write_file("stereo.wav", wav16(2, 11025, {16384, -32768, 0, 32767, -16384, 8192}));
    auto stream = engine::load_wav(path);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->channels(), 2);
    EXPECT_EQ(stream->sample_rate(), 11025);
    EXPECT_EQ(stream->frames(), 3u);
    // Full scale is 32768, so 16384 becomes 0.5 and -32768 exactly -1, while the largest positive
    // sample stays just below 1.
    const std::vector<float> expected = {0.5f, -1.0f, 0.0f, 32767 / 32768.0f, -0.5f, 0.25f};
    ASSERT_EQ(stream->samples().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(stream->samples()[i], expected[i], 1e-4);
}
