// Suggests the poker hands that can be made from a fantasy-land hand. Every straight is listed; for the other classes
// only cards that are neighbours by suit or by number are combined, which keeps the lists short.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

enum E_OFCHand : int32_t {
    OFCHAND_NONE = -1,
    OFCHAND_ONEPAIR,
    OFCHAND_TWOPAIR,
    OFCHAND_THREECARD,
    OFCHAND_STRAIGHT,
    OFCHAND_FLUSH,
    OFCHAND_FULLHOUSE,
    OFCHAND_FOURCARD,
    OFCHAND_STRAIGHTFLUSH,
    OFCHAND_ROYALFLUSH,
};

using FantasyLandHandInfo = std::vector<uint16_t>; // the cards of one combination
using FantasyLandHands = std::array<std::vector<FantasyLandHandInfo>, OFCHAND_ROYALFLUSH + 1>; // by E_OFCHand

// Hidden cards are ignored.
FantasyLandHands FindFantasyLandHands(std::vector<uint16_t> cards);
