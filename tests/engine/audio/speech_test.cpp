/*
 * Checks speech synthesis from voice lookup to the samples in the mixer's output. The work is done
 * by a worker thread while the tests step the tree, so they wait for a condition with a frame
 * limit and do not expect sound in a given frame. Stopping is the exception: the output must be
 * silent from the very next frame.
 */
#include "engine/audio/speech.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "audio_test_util.h"
#include "engine/audio/mixer.h"
#include "engine/core/scene_tree.h"

using engine::Mixer;
using engine::SceneTree;
using engine::Speech;

namespace {

const char* kSatz = "Hallo! Ich bin Wimsel, und heute fliegen wir über den großen Wald.";

// Reports are once per process: a fresh name for each run of a test.
std::string fresh(const std::string& name) {
    static int run = 0;
    return name + std::to_string(++run);
}

bool heard_anything(const Mixer& mixer) {
    // Compares with exact zero, so even the faintest sample counts as sound.
    for (float s : mixer.output())
        if (s != 0.0f) return true;
    return false;
}

struct SpeechRig {
    SceneTree tree;
    Mixer& mixer = Mixer::of(tree);
    Speech& speech = Speech::of(tree);
    std::string voice;

    SpeechRig() {
        // Lets the tests read the spoken samples from output() without a sound device.
        mixer.set_offline_render(true);
        auto voices = Speech::voices("de");
        // With no German voice installed the id stays empty, and tests that need one assert on it
        // first.
        if (!voices.empty()) voice = voices.front().id;
    }
    // Runs frames (giving the worker a moment between them) until `done` or a generous limit.
    template <class F>
    bool frames_until(F done, int limit = 2000) {
        // The sleep gives the worker real time, since tree time alone runs far faster than
        // synthesis. 2000 rounds wait at least 2 s before the test gives up.
        for (int i = 0; i < limit; ++i) {
            tree.frame(test::kFrame);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
};

}  // namespace

TEST(Speech, ListsTheGermanVoiceFirstAndNothingForAnUnknownLanguage) {
    auto voices = Speech::voices("de");
    ASSERT_FALSE(voices.empty()) << "espeak-ng-data with the German voice is a dependency";
    EXPECT_EQ(voices.front().language, "de");
    for (const auto& v : voices) EXPECT_TRUE(v.language == "de" || v.language.starts_with("de-"));
    std::string unknown = fresh("xx");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Speech::voices(unknown).empty());
    // The second lookup is deliberate: the comparison below expects a single line for both calls.
    EXPECT_TRUE(Speech::voices(unknown).empty());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[speech] no voice for language " + unknown + "\n");
}

TEST(Speech, SpeaksAGermanSentenceThroughMasterAndStopsAtOnce) {
    SpeechRig rig;
    ASSERT_FALSE(rig.voice.empty());
    ASSERT_TRUE(rig.speech.speak(kSatz, rig.voice));
    EXPECT_TRUE(rig.speech.is_speaking());
    // Waits for real sound before stopping, so that the stop has to cut off speech that is already
    // in the mix.
    ASSERT_TRUE(rig.frames_until([&] { return heard_anything(rig.mixer); }));
    EXPECT_TRUE(rig.speech.is_speaking());

    rig.speech.stop();
    EXPECT_FALSE(rig.speech.is_speaking());
    for (int i = 0; i < 20; ++i) {
        rig.tree.frame(test::kFrame);
        ASSERT_FALSE(heard_anything(rig.mixer)) << "frame " << i << " after stop";
    }
}

TEST(Speech, MasterMuteSilencesSpeechAndItEndsByItself) {
    SpeechRig rig;
    // A volume change glides over one block; let the mute settle before anything is spoken.
    rig.mixer.set_bus_mute(Mixer::kMaster, true);
    rig.tree.frame(test::kFrame);
    ASSERT_TRUE(rig.speech.speak("Ja.", rig.voice));
    bool quiet = true;
    EXPECT_TRUE(rig.frames_until([&] {
        // Gathers the result over all frames, because a single loud block would be gone again by
        // the time the line ends.
        quiet = quiet && !heard_anything(rig.mixer);
        return !rig.speech.is_speaking();
    }));
    EXPECT_TRUE(quiet);
}

TEST(Speech, AStopDuringSynthesisDropsEverythingAndTheNextLineStillSpeaks) {
    SpeechRig rig;
    std::string lang;
    // Forty copies of the sentence keep the worker busy long enough for the stop to arrive during
    // synthesis.
    for (int i = 0; i < 40; ++i) lang += kSatz + std::string(" ");
    ASSERT_TRUE(rig.speech.speak(lang, rig.voice));
    rig.speech.stop();  // the worker is still at it
    EXPECT_FALSE(rig.speech.is_speaking());
    for (int i = 0; i < 30; ++i) {
        rig.tree.frame(test::kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_FALSE(heard_anything(rig.mixer)) << "frame " << i << " after stop";
    }
    // A new line cuts off the old one, and the synthesiser is ready for it.
    ASSERT_TRUE(rig.speech.speak(lang, rig.voice));
    // Spoken without a stop in between: the new line has to replace the long one, and speaking has
    // to end within the frame limit.
    ASSERT_TRUE(rig.speech.speak("Und weiter geht es.", rig.voice));
    EXPECT_TRUE(rig.frames_until([&] { return !rig.speech.is_speaking(); }));
}

TEST(Speech, RefusesWhatItCannotSpeak) {
    SpeechRig rig;
    std::string unknown = fresh("keine/stimme");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(rig.speech.speak("Hallo", unknown));
    EXPECT_FALSE(rig.speech.speak("", rig.voice));
    // The empty text is refused silently; the unknown voice accounts for all of the expected
    // output.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[speech] unknown voice " + unknown + "\n");
    EXPECT_FALSE(rig.speech.is_speaking());
}
