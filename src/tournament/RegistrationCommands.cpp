/*
 * Connects tournament registration messages and two network hooks to TournamentManager, which
 * holds all the state. RegisterRegistrationRows must run before such messages arrive; after that,
 * each handler passes its payload straight on.
 */
#include "tournament/RegistrationCommands.h"

#include "framework/JQDebug.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/lobby/LoginMessages.h"
#include "tournament/TournamentManager.h"

namespace {

struct Cmd_P_CONN_TourList_INFO {
    static void Run(const P_CONN_TourList_INFO& info) {
        JQDebug::Log("Cmd_P_CONN_TourList_INFO", "RunCommand");
        TournamentManager::Instance().SetRegistList(info.lists);
    }
};

struct Cmd_P_CONN_Tour_Update_INFO {
    static void Run(const P_CONN_Tour_Update_INFO& info) {
        JQDebug::Log("Cmd_P_CONN_Tour_Update_INFO", "RunCommand");
        TournamentManager::Instance().AddRegistList(info.data);
    }
};

} // namespace

// The two rows differ in their overlay rule: the list keeps the overlay, an update hides it.
void RegisterRegistrationRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_CONN_TourList_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_CONN_Tour_Update_INFO::Run, OverlayRule::Hide);

    // The lambdas capture nothing and look the manager up at each call.
    NetworkManager::Instance().hooks.tournaments = {
        .abandonReEntry = [] { TournamentManager::Instance().registTournamentInfo.reset(); },
        // The next account must not inherit this one's entries and places in the money.
        .forgetAccount = [] { TournamentManager::Instance().Clear(); },
    };
}
