#pragma once

#include "engine/services/Audio.h"

#include <map>

// The sound table: which clip an index plays, and on which kind of channel.
class SoundInfos {
public:
    enum class E_SOUND_CHANNEL : int32_t { Unknown = -1, Music, OneShot, Loop, IgnorePause, MAX };

    struct SoundInfo {
        E_SOUND_CHANNEL channel;
        AudioClip audioClip;
    };

    // Empty when the table is missing.
    static SoundInfos Load(const QString& resourcePath);

    // Null for an index without a row.
    const SoundInfo* GetItem(int index) const;

private:
    std::map<int, SoundInfo> _sounds;
};
