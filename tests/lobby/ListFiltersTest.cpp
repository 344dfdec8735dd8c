/*
 * Fills the preference store with panel choices, asks ListFilters for the byte of one filter group
 * and compares it with the number in a table. The store is emptied before each case, so a key that
 * a case leaves out is read as its default.
 */
#include "lobby/lists/ListFilters.h"
#include "engine/services/Preferences.h"

#include <gtest/gtest.h>

namespace {

using ListFilters::Group;
using enum E_GAME_TYPE;

// The bytes of a start request, from what the panels stored.
TEST(ListFilters, TurnTheStoredChoicesIntoTheBytesOfAStartRequest) {
    // Hide gives one bit out of four: 1 for neither choice, 2 or 4 for one, and 8, not 6, for
    // both. In the other groups a cleared box takes its bit away: BuyIn starts at 15, and without
    // Mtt_Freeroll and Mtt_5000 it is 6.
    const struct {
        std::vector<std::pair<const char*, int>> stored;
        E_GAME_TYPE game;
        Group group;
        uint8_t expected;
    } cases[] = {
        {{}, NLH, Group::Hide, 1},
        {{{"Nlh_FullTable", 1}}, NLH, Group::Hide, 2},
        {{{"Nlh_EmptyTable", 1}}, NLH, Group::Hide, 4},
        {{{"Nlh_FullTable", 1}, {"Nlh_EmptyTable", 7}}, NLH, Group::Hide, 8},
        {{{"Nlh_FullTable", 1}}, PLO, Group::Hide, 1},
        {{}, NLH, Group::Seats, 3},
        {{{"Nlh_9Table", 0}}, NLH, Group::Seats, 2},
        {{{"Plo_6Table", 0}}, PLO, Group::Seats, 1},
        {{{"Ofc_3Table", 0}, {"Ofc_2Table", 0}}, OFC, Group::Seats, 0},
        {{}, OFC, Group::Variant, 3},
        {{{"Ofc_Pineapple", 0}}, OFC, Group::Variant, 2},
        {{}, NLH, Group::Variant, 0},
        {{{"Sng_Holdem", 0}, {"Sng_Omaha", 0}}, SNG, Group::Game, 0},
        {{{"Mtt_Omaha", 0}}, MTT, Group::Game, 1},
        {{}, SNG, Group::BuyIn, 15},
        {{{"Sng_1to100", 0}}, SNG, Group::BuyIn, 14},
        {{{"Mtt_Freeroll", 0}, {"Mtt_5000", 0}}, MTT, Group::BuyIn, 6},
        {{{"Mtt_Satellites", 0}}, MTT, Group::Kind, 1},
        {{}, MTT, Group::Kind, 3},
    };
    for (const auto& [stored, game, group, expected] : cases) {
        Preferences::DeleteAll();
        for (const auto& [key, value] : stored)
            Preferences::SetInt(key, value);
        EXPECT_EQ(ListFilters::ByteOf(game, group), expected)
            << "game " << static_cast<int>(game) << ", group " << static_cast<int>(group);
    }
    // Leaves no choices behind for tests that run later in the same process.
    Preferences::DeleteAll();
}

} // namespace
