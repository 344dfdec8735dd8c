// The club games that hosts create, ring games and tournaments, and the three presets that each club keeps for each
// kind of game.
#pragma once

#include "protocol/club/ClubGameMessages.h"
#include "protocol/club/ClubHostingMessages.h"

#include <functional>
#include <map>
#include <vector>

namespace sandbox {

struct Club;
class Tables;

struct ClubRingGames {
    std::map<std::pair<int32_t, _e_si_no>, std::vector<_s_club_rg_preset>> presets; // by club and kind
    std::map<std::pair<int32_t, _e_si_no>, std::vector<_s_club_mtt_preset>> tournamentPresets;
    std::map<std::pair<int32_t, _e_si_no>, std::vector<_s_club_sng_preset>> sitAndGoPresets;
    std::map<int32_t, std::vector<_s_club_list_info>> games; // by club, newest last
    std::map<int, _s_club_ringgame_option> ringOptions;      // by table number, as created
    std::map<int32_t, std::pair<int32_t, int32_t>> rakes;    // by table: percent and cap in big blinds, times 100
    // Runs a club's new tournament; `mtt` is null for a sit-and-go. It may fill in the row.
    std::function<void(const Club&, _s_club_list_info& row, const _s_club_sng_option&, const _s_club_mtt_option* mtt)>
        tournamentCreated;
    int32_t nextOption = 9001;
    int32_t nextTable = 900001;
    int32_t nextTournament = 95001; // apart from the lobby's tournaments

    // The games that a club's list shows: its own and its union's. A ring game counts the players at its table now.
    std::vector<_s_club_list_info> ListedFor(int32_t clubNo, int32_t unionNo, const Tables& tables) const;
};

} // namespace sandbox
