/*
 * Drives an AudioPlayer through a SceneTree in steps of 1/60 s and checks when it ends, where it
 * stands and what it sounds like. Playing time follows the frames that are run and not the wall
 * clock, so end times can be stated as exact frame counts. The last test also renders the mix
 * offline and examines the samples.
 */
#include "engine/audio/audio_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio_test_util.h"
#include "engine/audio/mixer.h"
#include "engine/core/scene_tree.h"

using engine::AudioPlayer;
using engine::Mixer;
using engine::ProcessMode;
using engine::SceneTree;

namespace {

// Runs frames until the player finishes; the frame number of `finished`, or -1.
int frames_until_finished(SceneTree& tree, AudioPlayer& player, int limit = 1000) {
    int finished_at = -1;
    // Declared outside the loop so that the handler can read the number of the frame being run.
    // Counting starts at 1 with this call, not with play().
    int frame = 0;
    player.finished.connect([&] { finished_at = frame; });
    for (frame = 1; frame <= limit && finished_at < 0; ++frame) tree.frame(test::kFrame);
    return finished_at;
}

}  // namespace

TEST(AudioPlayer, PitchScalesThePlayingTimeAndFinishedComesOnTheLastFrame) {
    struct Case {
        double pitch;
        int frames;  // of 1/60 s for a 3.0 s stream
    };
    for (Case c : {Case{1.0, 180}, Case{1.2, 150}, Case{0.9, 200}, Case{2.0, 90}, Case{1.5, 120}}) {
        SceneTree tree;
        auto* player = tree.root().add_child(std::make_unique<AudioPlayer>());
        player->set_stream(test::tone(3.0, 8000, 0.5f));
        player->set_pitch(c.pitch);
        EXPECT_DOUBLE_EQ(player->length(), 3.0);
        ASSERT_TRUE(player->play());
        // Stops one frame short of the end. At pitch 1.2 the 3 s last 2.5 s or 150 frames: 149 run
        // here and the player must still be playing, then one more ends it.
        for (int i = 1; i < c.frames; ++i) tree.frame(test::kFrame);
        EXPECT_TRUE(player->is_playing()) << "pitch " << c.pitch;
        EXPECT_EQ(frames_until_finished(tree, *player), 1) << "pitch " << c.pitch;
        EXPECT_FALSE(player->is_playing());
        EXPECT_DOUBLE_EQ(player->position(), 3.0);
    }
}

TEST(AudioPlayer, APausedPlayerHoldsItsPlaceUnlessItRunsAlways) {
    for (ProcessMode mode : {ProcessMode::Inherit, ProcessMode::Always}) {
        SceneTree tree;
        auto* player = tree.root().add_child(std::make_unique<AudioPlayer>());
        player->set_process_mode(mode);
        player->set_stream(test::tone(1.0, 8000, 0.5f));
        player->play();
        for (int i = 0; i < 30; ++i) tree.frame(test::kFrame);
        tree.set_paused(true);
        for (int i = 0; i < 30; ++i) tree.frame(test::kFrame);
        tree.set_paused(false);
        int rest = frames_until_finished(tree, *player);
        // The stream lasts 60 frames, 30 of them before the pause. An inheriting player has 30
        // left afterwards; one that runs always finished during the pause, before the handler was
        // connected, so no end is seen.
        EXPECT_EQ(rest, mode == ProcessMode::Always ? -1 : 30);
    }
}

TEST(AudioPlayer, StopAndPlayWithoutAStream) {
    SceneTree tree;
    auto* player = tree.root().add_child(std::make_unique<AudioPlayer>());
    EXPECT_FALSE(player->play());
    EXPECT_FALSE(player->is_playing());
    EXPECT_EQ(player->length(), 0.0);

    player->set_stream(test::tone(0.5, 8000, 0.5f));
    player->play();
    tree.frame(test::kFrame);
    player->stop();
    EXPECT_EQ(frames_until_finished(tree, *player, 60), -1);  // stop is not an end

    player->play(0.4);  // from 0.4 s: 6 frames left
    EXPECT_EQ(frames_until_finished(tree, *player), 6);
    player->set_pitch(0.0);  // refused
    player->set_pitch(-1.0);
    EXPECT_DOUBLE_EQ(player->pitch(), 1.0);
}

TEST(AudioPlayer, PitchResamplesAndBlocksJoinWithoutASeam) {
    struct Case {
        double pitch;
        double hz;  // heard
    };
    for (Case c : {Case{1.0, 200.0}, Case{2.0, 400.0}, Case{0.5, 100.0}, Case{1.2, 240.0}}) {
        SceneTree tree;
        Mixer& mixer = Mixer::of(tree);
        // Without a device the mixer has output to inspect only when offline rendering is on.
        mixer.set_offline_render(true);
        auto* player = tree.root().add_child(std::make_unique<AudioPlayer>());
        player->set_stream(test::tone(4.0, 8000, 0.5f, 200.0));  // a 200 Hz sine at 8 kHz
        player->set_pitch(c.pitch);
        player->play();
        std::vector<float> heard;
        for (int i = 0; i < 60; ++i) {
            tree.frame(test::kFrame);
            // output() holds the current frame's block, so it is collected after every frame. The
            // 4 s stream lasts 2 s even at pitch 2, so it cannot run out within this second.
            heard.insert(heard.end(), mixer.output().begin(), mixer.output().end());
        }
        ASSERT_EQ(heard.size(), 2u * Mixer::kSampleRate);  // one second of stereo
        EXPECT_NEAR(test::zero_crossings(heard, 2, 0) / 2.0, c.hz, 2.0) << "pitch " << c.pitch;
        EXPECT_EQ(test::zero_crossings(heard, 2, 0), test::zero_crossings(heard, 2, 1));
        // A sine of 0.5 at this rate never steps further than 2 pi f 0.5 / rate per frame.
        double limit = 2 * std::numbers::pi * c.hz * 0.5 / Mixer::kSampleRate * 1.05;
        // Steps through the left channel and compares neighbouring frames. At 200 Hz and 48000
        // frames per second the limit is about 0.0137, 5 % above the sine's steepest step, so a
        // larger jump where two blocks meet fails.
        for (size_t i = 2; i < heard.size(); i += 2)
            ASSERT_LE(std::abs(heard[i] - heard[i - 2]), limit) << "seam at frame " << i / 2;
    }
}
