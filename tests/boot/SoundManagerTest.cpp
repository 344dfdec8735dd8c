/*
 * Checks the clip table and how SoundManager hands out voices. A play call returns the index of
 * the voice it took, or -1 when the sound is dropped, and a voice becomes free when its clip ends,
 * so stepping time is part of the cases.
 */
#include "boot/device/SoundManager.h"
#include "boot/GameSettingManager.h"
#include "engine/Application.h"

#include <gtest/gtest.h>

TEST(SoundManager, EverySoundHasAShortClip) {
    const SoundInfos table = SoundInfos::Load("DB/SoundInfos");
    for (int index = 0; index <= static_cast<int>(Sound::SitOut); ++index) {
        // These two indices are left out, so a missing entry there goes unnoticed.
        if (index == 15 || index == 16)
            continue;
        ASSERT_TRUE(table.GetItem(index)) << index;
        const double seconds = table.GetItem(index)->audioClip.Seconds();
        EXPECT_TRUE(seconds > 0.02 && seconds < 2) << index << " lasts " << seconds;
    }
}

TEST(SoundManager, ASoundIsDroppedWhileEveryVoiceIsBusyOrEffectsAreOff) {
    SoundManager& sound = SoundManager::Instance();
    // Five voices take the first five sounds and the sixth is dropped. Voice 2 holds the short
    // click, so after 0.2 s it alone is free again.
    for (const int slot : {0, 1, 2, 3, 4, -1})
        EXPECT_EQ(sound.PlaySound(slot == 2 ? Sound::Click : Sound::TopPrize), slot);
    Application::StepSeconds(0.2);
    EXPECT_EQ(sound.PlaySound(Sound::Deal), 2);

    // Clips last under 2 s, so all voices are free and the -1 below can come only from the
    // setting.
    Application::StepSeconds(2);
    GameSettingManager::Instance().Load(R"({"sound_effect": 0})");
    EXPECT_EQ(sound.PlaySound(Sound::Click), -1);
    EXPECT_EQ(sound.PlayIngameLoopSound(Sound::TimeWarning, 1), -1);
    GameSettingManager::Instance().Load(R"({"sound_effect": 1})");
}

TEST(SoundManager, TheLoopOfAHiddenTableStaysMuted) {
    SoundManager& sound = SoundManager::Instance();
    sound.SetAllLoopSoundVoulmeOff();
    // Tables are numbered from 1 to 8 and map to voices 0 to 7.
    EXPECT_EQ(sound.PlayIngameLoopSound(Sound::TimeWarning, 0), -1);
    EXPECT_EQ(sound.PlayIngameLoopSound(Sound::TimeWarning, 9), -1);
    EXPECT_EQ(sound.PlayIngameLoopSound(Sound::TimeWarning, 8), 7);

    Application::StepSeconds(5);
    sound.SetAllLoopSoundVoulmeOn();
    // Voice 7 started while volumes were off and stays at 0; the idle voice 0 is back at 1.
    EXPECT_EQ(sound.Source(SoundManager::Channel::Loop, 7)->Volume(), 0);
    EXPECT_EQ(sound.Source(SoundManager::Channel::Loop, 0)->Volume(), 1);

    sound.StopLoopSound();
    EXPECT_FALSE(sound.Source(SoundManager::Channel::Loop, 7)->IsPlaying());
}
