#include "engine/services/Audio.h"
#include "engine/Application.h"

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

// The tests have no audio device: a sound still lasts as long as its clip, on the engine's clock.
TEST(Audio, ASoundLastsItsLengthWithNoDevice) {
    AudioClip clip;
    clip.samples.resize(AudioClip::SampleRate / 2);
    AudioSource source;
    source.Play(clip);
    Application::StepSeconds(0.45);
    EXPECT_TRUE(source.IsPlaying());
    Application::StepSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.Play(clip, true);
    Application::StepSeconds(1);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}
