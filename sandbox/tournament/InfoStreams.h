// What a multi-table tournament's information shows: details, blind levels, entries, tables and their players, payouts
// and the days of a multi-day tournament. All of it follows from the lobby's row at this moment, so a popup left open
// sees the field shrink as the clock runs.
#pragma once

#include "protocol/tournament/TournamentInfoMessages.h"
#include "sandbox/login/Feeds.h"

namespace sandbox {

class Tournament;
class TournamentLobby;
class TournamentPlay;

class InfoStreams {
public:
    InfoStreams(World& world, Feeds& feeds, TournamentLobby& lobby, TournamentPlay& play);

    struct Entry {
        P_MTT_InGame_Rank_Change row;
        int tableNo = 0; // 0 once out
        int seat = 0;
    };

    // The row of a tournament or of a flight of the multi-day one; none for an unknown number.
    std::optional<_s_list_info> Row(int number);
    // Everyone in, by stack, then everyone out, by place.
    std::vector<Entry> Ranking(const _s_list_info& row);
    std::vector<_s_prize_info> Payouts(const _s_list_info& row);
    std::vector<_s_blind> Levels() const;
    std::vector<_s_blind> LevelsOf(int number) const;

private:
    // The tournament as it is played, when it is one that is played: the flights of the multi-day one are not.
    const Tournament* Played(int number) const;
    P_MTT_Lobby_Detail_Data Details(const _s_list_info& row) const;
    P_MTT_Lobby_Detail_Update_Data Figures(const _s_list_info& row) const;
    std::vector<P_MTT_Table_Change> Tables(const _s_list_info& row);

    void StartDetails(Link& link, const P_MTT_Detail_Info_REQ& request);
    void SendLevels(Link& link, const P_MTT_Blinds_Start_REQ& request);
    void StartRanking(Link& link, const P_MTT_InGame_Ranking_REQ& request);
    void StartTables(Link& link, const P_MTT_InGame_Tables_REQ& request);
    void StartTable(Link& link, const P_MTT_InGame_Tables_Detail_REQ& request);
    void StartPayouts(Link& link, const P_MTT_Prize_Start_REQ& request);
    void SendDays(Link& link, const P_MTT_Tour_Struct_REQ& request);
    void SendRow(Link& link, const P_MTT_Tour_Struct_Info_REQ& request);
    P_MTT_InGame_Detail_Update_Data AtTable(const _s_list_info& row, int8_t entryNo, const Account* who);
    void StartAtTable(Link& link, const P_MTT_InGame_Info_REQ& request);

    World& _world;
    Feeds& _feeds;
    TournamentLobby& _lobby;
    TournamentPlay& _play;
};

} // namespace sandbox
