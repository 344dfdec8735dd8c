// The ring games' lists, seat previews and recommendations, and the game-server addresses that lead to a table.
#pragma once

#include "protocol/lobby/AccountMessages.h"
#include "protocol/lobby/RingMessages.h"
#include "sandbox/login/Feeds.h"

namespace sandbox {

class RingLobby {
public:
    RingLobby(World& world, Feeds& feeds);

private:
    void StartTableList(Link& link, const P_RingGame_Table_Info_Start_REQ& request);
    void StartStakeList(Link& link, const P_RingGame_Group_Info_Start_REQ& request);
    void StartPreview(Link& link, const P_RingGame_Table_detail_Info_Start_REQ& request);
    void FindServers(Link& link, const P_GS_Info_REQ& request);
    void FindQuickSeat(Link& link, const P_RingGame_GS_Info_REQ& request);
    Reply Occupy(const QStringList& words);

    World& _world;
    Feeds& _feeds;
};

} // namespace sandbox
