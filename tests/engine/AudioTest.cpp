#include "engine/services/Audio.h"

#include <gtest/gtest.h>

TEST(Audio, VoicesAddUpWithoutWrappingAndOnlyALoopGoesOn) {
    AudioSource once;
    AudioSource looping;
    once.Play({{30000, -30000, 7}});
    looping.SetVolume(0.5f);
    looping.Play({{20000, -20000}}, true);

    std::array<int16_t, 5> mix{};
    EXPECT_FALSE(once.MixInto(mix));
    EXPECT_TRUE(looping.MixInto(mix));
    EXPECT_EQ(mix, (std::array<int16_t, 5>{32767, -32768, 10007, -10000, 10000}));
}
