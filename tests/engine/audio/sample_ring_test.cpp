/*
 * Checks that the ring returns stereo frames in order across its wrap and drops what does not fit.
 * Samples are numbered upwards, so a lost or swapped one shows at once.
 */
#include "engine/audio/sample_ring.h"

#include <gtest/gtest.h>

#include <vector>

TEST(SampleRing, KeepsOrderAcrossTheWrapAndDropsWhatDoesNotFit) {
    engine::detail::SampleRing ring(6);  // rounded up to 8 frames
    EXPECT_EQ(ring.capacity(), 8u);
    std::vector<float> in, out(16);
    float next = 0.0f, expect = 0.0f;
    auto frames = [&](size_t n) {
        in.clear();
        for (size_t i = 0; i < n * 2; ++i) in.push_back(next++);
        return in.data();
    };
    // Five frames a round against a capacity of eight: the second round covers frames 5 to 9 and
    // so already crosses the end.
    for (int round = 0; round < 5; ++round) {  // wraps several times
        ASSERT_EQ(ring.write(frames(5), 5), 5u);
        ASSERT_EQ(ring.available(), 5u);
        ASSERT_EQ(ring.read(out.data(), 8), 5u);
        for (size_t i = 0; i < 10; ++i) ASSERT_EQ(out[i], expect++);
    }
    EXPECT_EQ(ring.write(frames(10), 10), 8u);  // two frames dropped
    EXPECT_EQ(ring.read(out.data(), 3), 3u);
    EXPECT_EQ(out[0], expect);
    EXPECT_EQ(ring.read(out.data(), 8), 5u);
    EXPECT_EQ(ring.read(out.data(), 8), 0u);
}
