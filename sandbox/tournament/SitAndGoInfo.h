// What a sit-and-go's information shows: its details, its prizes, its entries and its blind levels, each as its table
// plays them now.
#pragma once

#include "protocol/tournament/SitAndGoMessages.h"
#include "sandbox/login/Feeds.h"

namespace sandbox {

class TournamentPlay;
class Tournament;

class SitAndGoInfo {
public:
    SitAndGoInfo(World& world, Feeds& feeds, TournamentPlay& play);

private:
    void StartDetails(Link& link, const P_SNG_Detail_Start_REQ& request);
    void StartPrizes(Link& link, const P_SNG_Prize_Start_REQ& request);
    void StartRanking(Link& link, const P_SNG_Ranking_Start_REQ& request);
    void SendBlinds(Link& link, const P_SNG_Blinds_REQ& request);

    Feeds& _feeds;
    TournamentPlay& _play;
};

} // namespace sandbox
