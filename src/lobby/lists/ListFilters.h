#pragma once

// The filters of the game lists: on/off preferences, which the server applies from the bytes of a start request.

#include "lobby/GameType.h"

#include <cstdint>
#include <vector>

namespace ListFilters {

// The options of a group share one byte of the request.
enum class Group { Hide, Seats, Variant, Game, Kind, BuyIn };

struct Option {
    E_GAME_TYPE game;
    Group group;
    const char* key;
    uint8_t bit;
    const char* term;
    int from = 0; // the term's {0}
    int to = 0;   // and its {1}

    bool IsOn() const;
    void Store(bool on) const;
};

// In the order of the panel, group by group.
std::vector<Option> OptionsOf(E_GAME_TYPE game);
const char* HeadingOf(Group group);
// As the request carries it.
uint8_t ByteOf(E_GAME_TYPE game, Group group);

} // namespace ListFilters
