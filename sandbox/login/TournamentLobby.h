// The lobby's tournament and sit-and-go rows. Nobody plays them: a row's state follows from the clock.
#pragma once

#include "protocol/tournament/SitAndGoMessages.h"
#include "protocol/tournament/TournamentListMessages.h"
#include "sandbox/login/Feeds.h"

namespace sandbox {

class TournamentLobby {
public:
    TournamentLobby(World& world, Feeds& feeds);

    // The row as the lists show it now, or none for an unknown number.
    std::optional<_s_list_info> Row(int number);

private:
    struct Tournament {
        _s_list_info row; // as it is before registration opens
        bool sitAndGo = false;
        bool satellite = false;
        bool recommended = false;
    };
    using Filter = std::function<bool(const Tournament&, const _s_list_info& now)>;

    void Load();
    _s_list_info Now(const Tournament& tournament) const;
    Tournament* Find(int number);
    template <class Push>
    void StartFeed(Link& link, int32_t first, int32_t end, Filter shows);

    void StartMultiTableList(Link& link, const P_MTT_Lists_Start_REQ& request);
    void StartSitAndGoList(Link& link, const P_SNG_List_Start_REQ& request);
    void StartRecommended(Link& link, const P_MTT_Recommended_REQ& request);
    void FindForBanner(Link& link, const P_MTT_Lobby_Banner_REQ& request);
    Reply SetPlayers(const QStringList& words);

    World& _world;
    Feeds& _feeds;
    std::vector<Tournament> _tournaments; // in the order of their start
};

} // namespace sandbox
