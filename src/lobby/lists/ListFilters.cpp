/*
 * Keeps one table of filter options for the game types and folds the player's choices into the
 * bytes of a list's start request. OptionsOf hands out copies of a game's rows, and IsOn and Store
 * read and write the preference under a row's key. ByteOf reads those preferences afresh at each
 * call, so a stored change takes effect with the next start request.
 */
#include "lobby/lists/ListFilters.h"

#include "engine/services/Preferences.h"

namespace ListFilters {
namespace {

using enum E_GAME_TYPE;
using enum Group;

// The hide byte is one of four values, not a set of bits.
constexpr uint8_t kHideNone = 1, kHideFull = 2, kHideEmpty = 4, kHideBoth = 8;

// Within one game and group each row needs a bit of its own, or two choices could not be told
// apart in the byte. The key names the stored preference: under a changed key the player's earlier
// choice is no longer found.
constexpr Option kOptions[] = {
    {NLH, Hide, "Nlh_FullTable", kHideFull, "filter_full_tables"},
    {NLH, Hide, "Nlh_EmptyTable", kHideEmpty, "filter_empty_tables"},
    {NLH, Seats, "Nlh_9Table", 1, "filter_maxseat", 9},
    {NLH, Seats, "Nlh_6Table", 2, "filter_maxseat", 6},

    {PLO, Hide, "Plo_FullTable", kHideFull, "filter_full_tables"},
    {PLO, Hide, "Plo_EmptyTable", kHideEmpty, "filter_empty_tables"},
    {PLO, Seats, "Plo_9Table", 1, "filter_maxseat", 9},
    {PLO, Seats, "Plo_6Table", 2, "filter_maxseat", 6},

    {OFC, Hide, "Ofc_FullTable", kHideFull, "filter_full_tables"},
    {OFC, Hide, "Ofc_EmptyTable", kHideEmpty, "filter_empty_tables"},
    {OFC, Seats, "Ofc_3Table", 1, "filter_maxseat", 3},
    {OFC, Seats, "Ofc_2Table", 2, "filter_maxseat", 2},
    {OFC, Variant, "Ofc_Pineapple", 1, "filter_pineapple"},
    {OFC, Variant, "Ofc_Progressive", 2, "filter_progressive"},

    {SNG, Game, "Sng_Holdem", 1, "lobby_holdem"},
    {SNG, Game, "Sng_Omaha", 2, "lobby_omaha"},
    {SNG, BuyIn, "Sng_1to100", 1, "filter_range", 1, 100},
    {SNG, BuyIn, "Sng_101to500", 2, "filter_range", 101, 500},
    {SNG, BuyIn, "Sng_501to5000", 4, "filter_range", 501, 5000},
    {SNG, BuyIn, "Sng_5000", 8, "filter_above", 5000},

    {MTT, Kind, "Mtt_Normal", 1, "filter_regular"},
    {MTT, Kind, "Mtt_Satellites", 2, "filter_satellites"},
    {MTT, Game, "Mtt_Holdem", 1, "lobby_holdem"},
    {MTT, Game, "Mtt_Omaha", 2, "lobby_omaha"},
    {MTT, BuyIn, "Mtt_Freeroll", 1, "common_freeroll"},
    {MTT, BuyIn, "Mtt_1to500", 2, "filter_range", 1, 500},
    {MTT, BuyIn, "Mtt_501to5000", 4, "filter_range", 501, 5000},
    {MTT, BuyIn, "Mtt_5000", 8, "filter_above", 5000},
};

} // namespace

// By default a list shows everything.
bool Option::IsOn() const {
    // The second argument stands in for a key never stored: 0 for Hide options, which take tables
    // away, 1 for the others, which let games in.
    return Preferences::GetInt(key, group != Hide) != 0;
}

void Option::Store(bool on) const {
    Preferences::SetInt(key, on);
}

std::vector<Option> OptionsOf(E_GAME_TYPE game) {
    std::vector<Option> options;
    std::ranges::copy_if(kOptions, std::back_inserter(options), [game](const Option& o) { return o.game == game; });
    return options;
}

const char* HeadingOf(Group group) {
    // Indexed by the value of Group, so the entries must follow the order of that enum.
    constexpr const char* kTerms[] = {"filter_hide", "filter_seats", "filter_game",
                                      "filter_game", "filter_kind",  "common_buy-in"};
    return kTerms[static_cast<int>(group)];
}

// SNG buy-ins with only the first and third ranges on give 1 | 4 = 5. A group with nothing on
// gives 0, except Hide, which gives 1. Both Hide options together make 2 | 4 = 6, which is sent as
// 8.
uint8_t ByteOf(E_GAME_TYPE game, Group group) {
    uint8_t bits = 0;
    for (const Option& option : kOptions) {
        if (option.game == game && option.group == group && option.IsOn())
            bits |= option.bit;
    }
    if (group == Hide && bits == 0)
        return kHideNone;
    return group == Hide && bits == (kHideFull | kHideEmpty) ? kHideBoth : bits;
}

} // namespace ListFilters
