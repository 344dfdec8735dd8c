#pragma once

#include "protocol/WireEnums.h"
#include "protocol/club/ClubEnums.h"

#include <cstdint>

// The chosen bits of one filter enumeration.
template <class Bit>
struct FilterBits {
    void Add(Bit bit) { bits |= static_cast<int32_t>(bit); }
    void Remove(Bit bit) { bits &= ~static_cast<int32_t>(bit); }
    // True when every bit of the argument is chosen.
    bool IsExist(Bit bit) const { return (bits & static_cast<int32_t>(bit)) == static_cast<int32_t>(bit); }

    int32_t bits = 0;
};

// What a club's game list shows. It starts with everything chosen, and is never stored on the device.
struct ClubGameFilter {
    FilterBits<_e_filter_hide> hide{1};
    _e_filter_club_gametype gameType = _e_filter_club_gametype::all;
    _e_filter_club_createtype createType = _e_filter_club_createtype::all;
    FilterBits<_e_filter_club_nlh_stake> nlhStake{63};
    FilterBits<_e_filter_club_plo_stake> ploStake{63};
    FilterBits<_e_filter_club_ofc_stake> ofcStake{63};
    FilterBits<_e_filter_club_tour_buyin> tourBuyin{7};
    FilterBits<_e_filter_club_nlh_plo_current_player> currentPlayer{63};
    FilterBits<_e_filter_club_tour_gametype> tourGameType{3};
    FilterBits<_e_filter_club_nlh_plo_time> nlhPloTime{7};
};
