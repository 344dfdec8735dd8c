/*
 * Plays clips on fixed groups of audio sources, one group for each channel. One-off sounds take
 * the first idle source of their channel, while a loop belongs to the source of its table. The
 * play methods return the slot used, which Stop and the loop volume take back, or -1 when nothing
 * was played.
 */
#include "boot/device/SoundManager.h"

#include "boot/GameSettingManager.h"

int SoundManager::PlaySound(Sound sound) {
    const SoundInfos::SoundInfo* row = _table.GetItem(static_cast<int>(sound));
    const GameSettingManager& settings = GameSettingManager::Instance();
    // The row's channel picks the switch: with music off and effects on, a Music row returns -1
    // while a row of any other channel still plays.
    if (!row || !(row->channel == Channel::Music ? settings.IsBGM() : settings.IsSoundEffect()))
        return -1;
    return PlayOnFreeSource(row->channel, row->audioClip, 1);
}

int SoundManager::PlaySound(const AudioClip& clip, float volume) {
    return PlayOnFreeSource(Channel::OneShot, clip, volume);
}

int SoundManager::PlayIngameLoopSound(Sound sound, int64_t tableSlot) {
    const SoundInfos::SoundInfo* row = _table.GetItem(static_cast<int>(sound));
    // Table slots count from 1 and sources from 0: table 3 loops on source 2, and 2 is returned.
    // Slot 0 becomes -1, which has no source.
    AudioSource* source = Source(Channel::Loop, tableSlot - 1);
    if (!row || !source || !GameSettingManager::Instance().IsSoundEffect())
        return -1;
    // No volume is set here, unlike in PlayOnFreeSource.
    source->Play(row->audioClip, true);
    return static_cast<int>(tableSlot - 1);
}

void SoundManager::SetLoopSoundVoulme(int64_t loopChannel, float volume) {
    if (AudioSource* source = Source(Channel::Loop, loopChannel))
        source->SetVolume(volume);
}

void SoundManager::SetAllLoopSoundVoulmeOff() {
    for (AudioSource& source : _loops)
        source.SetVolume(0);
}

void SoundManager::SetAllLoopSoundVoulmeOn() {
    for (AudioSource& source : _loops) {
        if (!source.IsPlaying())
            source.SetVolume(1);
    }
}

void SoundManager::Stop(Channel channel, int64_t slot) {
    if (AudioSource* source = Source(channel, slot))
        source->Stop();
}

void SoundManager::StopAll(Channel channel) {
    for (AudioSource& source : Sources(channel))
        source.Stop();
}

AudioSource* SoundManager::Source(Channel channel, int64_t slot) {
    const std::span<AudioSource> sources = Sources(channel);
    // The signed comparison lets a -1 from a failed play be passed on to Stop, where it finds no
    // source and does nothing.
    return slot >= 0 && slot < std::ssize(sources) ? &sources[slot] : nullptr;
}

std::span<AudioSource> SoundManager::Sources(Channel channel) {
    switch (channel) {
    case Channel::Music: return _music;
    case Channel::OneShot: return _effects;
    case Channel::Loop: return _loops;
    case Channel::IgnorePause: return _ignorePause;
    default: return {};
    }
}

int SoundManager::PlayOnFreeSource(Channel channel, const AudioClip& clip, float volume) {
    // Ends at the first slot without a source, so the group's size is not needed here. When all
    // sources are busy the new clip is dropped and no playing one is cut off.
    for (int slot = 0; AudioSource* source = Source(channel, slot); ++slot) {
        if (!source->IsPlaying()) {
            source->SetVolume(volume);
            source->Play(clip, channel == Channel::Loop);
            return slot;
        }
    }
    return -1;
}
