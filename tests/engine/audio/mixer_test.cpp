/*
 * Checks how the mixer routes buses, applies volume and mute, and behaves with a dummy device, no
 * device or offline rendering. Most volume tests play a constant tone through a rig and compare
 * the output level with the product of the gains on the way to Master. The device tests build
 * their own tree, because the rig turns offline rendering on.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "audio_test_util.h"
#include "engine/audio/audio_player.h"
#include "engine/core/scene_tree.h"

using engine::AudioPlayer;
using engine::Mixer;
using engine::SceneTree;

namespace {

// A tree whose mixer renders without a device, with the buses a game sets up.
struct MixerRig {
    // The tree comes first because the members below are initialised from it in this order. It
    // owns the player, so the raw pointer is good for as long as the rig lives.
    SceneTree tree;
    Mixer& mixer = Mixer::of(tree);
    AudioPlayer* player = tree.root().add_child(std::make_unique<AudioPlayer>());

    MixerRig() {
        mixer.set_offline_render(true);
        // Master already has index 0, so these become 1, 2 and 3; some tests use the numbers
        // directly.
        mixer.add_bus("Musik");
        mixer.add_bus("Geraeusche");
        mixer.add_bus("Stimmen", "Musik");
    }
    // Plays a constant 0.5 on `bus` for two frames (the first glides to the new volumes) and
    // gives the output level of the second.
    float level_on(const std::string& bus) {
        player->set_stream(test::tone(1.0, Mixer::kSampleRate, 0.5f));
        player->set_bus(bus);
        player->play();
        tree.frame(test::kFrame);
        tree.frame(test::kFrame);
        auto out = mixer.output();
        // One frame of 1/60 s at 48000 Hz is 800 sample frames, and stereo makes that 1600 values.
        EXPECT_EQ(out.size(), 1600u);
        // No expected level is negative, so an empty block makes the caller's comparison fail as
        // well, and out[0] is not read.
        float first = out.empty() ? -1.0f : out[0];
        for (float s : out) EXPECT_FLOAT_EQ(s, first);
        return first;
    }
};

}  // namespace

TEST(Mixer, BusesAreAddedByNameAndSendTowardsMaster) {
    MixerRig rig;
    Mixer& m = rig.mixer;
    EXPECT_EQ(m.bus_count(), 4);
    EXPECT_EQ(m.bus_index("Master"), Mixer::kMaster);
    EXPECT_EQ(m.bus_index("Geraeusche"), 2);
    EXPECT_EQ(m.bus_index("Unbekannt"), -1);
    EXPECT_EQ(m.bus_send(Mixer::kMaster), -1);
    EXPECT_EQ(m.bus_send(m.bus_index("Musik")), Mixer::kMaster);
    EXPECT_EQ(m.bus_send(m.bus_index("Stimmen")), m.bus_index("Musik"));

    m.set_bus_volume_db(1, -12.0);
    // Adding a name that exists returns its index and leaves the volume set above alone. An
    // unknown send target, as for "Wind", falls back to Master.
    EXPECT_EQ(m.add_bus("Musik"), 1);  // kept as it is
    EXPECT_DOUBLE_EQ(m.bus_volume_db(1), -12.0);
    EXPECT_EQ(m.add_bus("Wind", "Gibtsnicht"), 4);
    EXPECT_EQ(m.bus_send(4), Mixer::kMaster);
    EXPECT_EQ(m.bus_name(4), "Wind");
}

TEST(Mixer, VolumesInDecibelsAndMuteScaleTheMix) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* bus;
        double musik_db, stimmen_db, master_db;
        bool musik_mute, master_mute;
        float level;
    };
    // Gains multiply along the route. -6.0206 dB is a factor of 0.5, so "Stimmen" at that volume
    // sending into "Musik" at the same volume gives 0.5 * 0.5 * 0.5 = 0.125.
    const Case cases[] = {
        {"Musik", 0, 0, 0, false, false, 0.5f},
        {"Musik", engine::linear_to_db(0.5), 0, 0, false, false, 0.25f},
        {"Musik", -6.0206, 0, -6.0206, false, false, 0.125f},
        {"Stimmen", -6.0206, -6.0206, 0, false, false, 0.125f},  // through its send bus
        {"Stimmen", 0, 0, 0, true, false, 0.0f},
        {"Musik", 0, 0, 0, true, false, 0.0f},
        {"Musik", 0, 0, 0, false, true, 0.0f},
        {"Geraeusche", 0, 0, 0, true, false, 0.5f},   // another bus's mute does not matter
        {"Musik", -80, 0, 0, false, false, 0.5e-4f},  // very quiet, yet not muted
        {"Musik", -inf, 0, 0, false, false, 0.0f},
    };
    for (const Case& c : cases) {
        MixerRig rig;
        Mixer& m = rig.mixer;
        m.set_bus_volume_db(m.bus_index("Musik"), c.musik_db);
        m.set_bus_volume_db(m.bus_index("Stimmen"), c.stimmen_db);
        m.set_bus_volume_db(Mixer::kMaster, c.master_db);
        m.set_bus_mute(m.bus_index("Musik"), c.musik_mute);
        m.set_bus_mute(Mixer::kMaster, c.master_mute);
        // The fixed 1e-6 leaves room for rounding where silence is expected, and is still small
        // enough to tell the -80 dB level of 0.00005 from silence.
        EXPECT_NEAR(rig.level_on(c.bus), c.level, 1e-6 + c.level * 1e-4)
            << c.bus << " " << c.musik_db << " dB";
    }
}

TEST(Mixer, DecibelConversionCoversTheSettingsRange) {
    // The game turns a volume v of 0..1 into 20 log10(max(v, 0.0001)) dB and mutes at v <= 0.001.
    EXPECT_NEAR(engine::linear_to_db(0.5), -6.0206, 1e-4);
    EXPECT_DOUBLE_EQ(engine::linear_to_db(1.0), 0.0);
    EXPECT_NEAR(engine::linear_to_db(0.0001), -80.0, 1e-9);
    EXPECT_NEAR(engine::db_to_linear(-80.0), 0.0001, 1e-12);
    // Zero must survive the round trip exactly: a floor at -80 dB would come back as 0.0001 and
    // leave a faint sound.
    EXPECT_EQ(engine::db_to_linear(engine::linear_to_db(0.0)), 0.0);
}

TEST(Mixer, RefusesUnusableVolumes) {
    MixerRig rig;
    rig.mixer.set_bus_volume_db(1, -3.0);
    // NaN, plus infinity and an index with no bus behind it must all leave the -3 dB in place.
    // Minus infinity is a valid volume and means silence.
    rig.mixer.set_bus_volume_db(1, std::nan(""));
    rig.mixer.set_bus_volume_db(1, std::numeric_limits<double>::infinity());
    rig.mixer.set_bus_volume_db(17, -3.0);
    EXPECT_DOUBLE_EQ(rig.mixer.bus_volume_db(1), -3.0);
    EXPECT_NEAR(rig.level_on("Musik"), 0.5f * engine::db_to_linear(-3.0), 1e-6);
}

TEST(Mixer, AnUnknownBusPlaysOnMasterAndIsReportedOnce) {
    MixerRig rig;
    rig.mixer.set_bus_volume_db(Mixer::kMaster, -6.0206);
    // Reports are once per process: a fresh name for each run of the test.
    static int run = 0;
    std::string name = "Gibtsnicht" + std::to_string(++run);
    testing::internal::CaptureStderr();
    float level = rig.level_on(name);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NEAR(level, 0.25f, 1e-4);
    // The player stays on the unknown bus for two frames, so comparing the whole text also proves
    // that the second one adds no report.
    EXPECT_EQ(err, "[audio] unknown bus " + name + ", playing on Master\n");
}

TEST(Mixer, WithoutADeviceNothingIsRenderedButPlayersAdvance) {
    SceneTree tree;
    Mixer& mixer = Mixer::of(tree);
    auto* player = tree.root().add_child(std::make_unique<AudioPlayer>());
    player->set_stream(test::tone(1.0, 8000, 0.5f));
    player->play();
    tree.frame(test::kFrame);
    // Neither a device nor offline rendering is switched on here, so no block is mixed, yet the
    // position still moves on by the frame's delta.
    EXPECT_EQ(mixer.block_frames(), 0u);
    EXPECT_TRUE(mixer.output().empty());
    EXPECT_NEAR(player->position(), test::kFrame, 1e-12);
}

TEST(Mixer, OpensTheDummyDeviceAndFeedsIt) {
    SceneTree tree;
    Mixer& mixer = Mixer::of(tree);
    ASSERT_TRUE(mixer.open_device());  // SDL_AUDIODRIVER=dummy in the tests
    auto* player = tree.root().add_child(std::make_unique<AudioPlayer>());
    player->set_stream(test::tone(0.5, 22050, 0.3f, 440.0));
    player->play();
    // 40 frames are about 0.67 s, longer than the 0.5 s tone, so the check below also shows that
    // blocks keep coming after the player has ended.
    for (int i = 0; i < 40; ++i) tree.frame(test::kFrame);
    EXPECT_FALSE(mixer.output().empty());
    mixer.close_device();
    EXPECT_FALSE(mixer.has_device());
}

TEST(Mixer, WithoutASoundDevicePlaysSilenceAndTimeGoesOn) {
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returns.
    std::string driver = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "gibtsnicht", 1);
    SceneTree tree;
    Mixer& mixer = Mixer::of(tree);
    testing::internal::CaptureStderr();
    bool opened = mixer.open_device();
    std::string err = testing::internal::GetCapturedStderr();
    // Put back right after the attempt, so that tests running later in this process do not inherit
    // the unusable driver name.
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(mixer.has_device());
    EXPECT_EQ(err.rfind("[audio] no sound device, playing silence: ", 0), 0u) << err;

    auto* player = tree.root().add_child(std::make_unique<AudioPlayer>());
    player->set_stream(test::tone(0.25, 8000, 0.5f));
    player->play();
    int frames = 0;
    // 0.25 s are 15 frames; the cap of 100 ends the loop if the player never finishes.
    while (player->is_playing() && frames < 100) {
        tree.frame(test::kFrame);
        ++frames;
    }
    EXPECT_EQ(frames, 15);
    EXPECT_TRUE(mixer.output().empty());
}
