#pragma once

#include "boot/DataConstants.h"
#include "boot/tables/SoundInfos.h"
#include "framework/JQMonoSingleton.h"

#include <array>
#include <span>

// The rows of data/DB/SoundInfos.xml.
enum class Sound {
    Click = 0,
    YourTurn = 1,
    TimeWarning = 2,
    ChipsToWinner = 3,
    ShowCards = 4,
    Deal = 5,
    Bet = 6,
    Raise = 7,
    AllIn = 8,
    Call = 9,
    Check = 10,
    Fold = 11,
    DailyBonus = 12,
    LevelUp = 13,
    Popup = 14,
    Purchase = 17,
    TopPrize = 18,
    Prize = 19,
    NoPrize = 20,
    BuyIn = 21,
    SitOut = 22,
};

// Plays the game's sounds on a fixed pool of voices, as far as the player's settings allow. A sound that finds its
// channel busy is dropped. Playing answers the slot used, or -1; a slot that does not exist is ignored.
class SoundManager final : public JQMonoSingleton<SoundManager> {
public:
    using Channel = SoundInfos::E_SOUND_CHANNEL;

    int PlaySound(Sound sound);
    int PlaySound(const AudioClip& clip, float volume);

    // Table slot n loops on loop channel n - 1 at that channel's volume, so a table that is not shown stays muted.
    int PlayIngameLoopSound(Sound sound, int64_t tableSlot);
    void SetLoopSoundVoulme(int64_t loopChannel, float volume);
    void SetAllLoopSoundVoulmeOff();
    // Leaves the loops that are playing as they are.
    void SetAllLoopSoundVoulmeOn();

    void Stop(Channel channel, int64_t slot);
    void StopAll(Channel channel);
    void StopLoopSound() { StopAll(Channel::Loop); }

    // Null for a slot that the channel does not have.
    AudioSource* Source(Channel channel, int64_t slot);

private:
    std::span<AudioSource> Sources(Channel channel);
    int PlayOnFreeSource(Channel channel, const AudioClip& clip, float volume);

    SoundInfos _table = SoundInfos::Load("DB/SoundInfos");
    std::array<AudioSource, DataConstants::MAX_CHANNEL_MUSIC> _music;
    std::array<AudioSource, DataConstants::MAX_CHANNEL_EFFECT> _effects;
    std::array<AudioSource, DataConstants::MAX_CHANNEL_LOOP> _loops;
    std::array<AudioSource, DataConstants::MAX_IGNOREPAUSE_EFFECT> _ignorePause;
};
