// The lobby's tournament and sit-and-go rows. A row's state follows from the clock, unless the tournaments' play
// (sandbox/tournament) corrects it for what has happened there.
#pragma once

#include "protocol/lobby/LoginMessages.h"
#include "protocol/tournament/SitAndGoMessages.h"
#include "protocol/tournament/TournamentListMessages.h"
#include "sandbox/login/Feeds.h"

namespace sandbox {

class TournamentLobby {
public:
    TournamentLobby(World& world, Feeds& feeds);

    // A row as the fixture plans it, before registration opens, with the fixture's entry.
    struct Listing {
        const _s_list_info& planned;
        bool sitAndGo;
        const QJsonObject& fixture;
    };
    std::vector<Listing> Listings() const;
    // Corrects a row as it is sent. Set by whoever plays the tournaments.
    std::function<void(_s_list_info&)> follow;
    // The player's registrations, told at the login.
    std::function<P_CONN_TourList_INFO(const Account&)> registrations;
    // The lists are pushed again at once.
    void Refresh() { _feeds.Refresh(); }
    // The row as the lists show it now, or none for an unknown number.
    std::optional<_s_list_info> Row(int number);

private:
    struct Tournament {
        _s_list_info row; // as it is before registration opens
        bool sitAndGo = false;
        bool satellite = false;
        bool recommended = false;
        QJsonObject fixture;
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
