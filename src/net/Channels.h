#pragma once

#include <cstdint>

// A category of messages that the client listens to.
struct Channel {
    uint16_t category;
    const char* name;
    bool tunnelled = false;       // arrives through a table's tunnel, and only there
    bool forTableProcess = false; // in the desktop edition, applied by the table's own process
};

inline constexpr Channel kChannels[] = {
    {100, "SYS"},
    {101, "MTT"},
    {102, "RING"},
    {103, "CLUB"},
    {104, "MSG"},
    {11, "CONN", true},
    {12, "PLAY", true, true},
    {21, "GAME", true, true},
    {22, "GAME_OFC", true, true},
    {31, "TGAME", true, true},
};

constexpr const Channel* FindChannel(uint16_t category) {
    for (const Channel& channel : kChannels) {
        if (channel.category == category)
            return &channel;
    }
    return nullptr;
}
