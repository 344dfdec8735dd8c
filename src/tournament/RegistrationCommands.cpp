#include "tournament/RegistrationCommands.h"

#include "framework/JQDebug.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/lobby/LoginMessages.h"
#include "table/core/records/TableInfoManager.h"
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

// A re-entry closes its old tunnel first, and asks for the new table once that is done.
bool ContinueReEntry() {
    const auto answer = std::exchange(TournamentManager::Instance().registTournamentInfo, std::nullopt);
    if (!answer)
        return false;
    if (answer->quick_enter_gs_no != 0) {
        NetworkManager& network = NetworkManager::Instance();
        network.SetTableDataInfo(answer->relay_gc_key, {.connectGameType = answer->si_no,
                                                        .tournamentNumber = answer->tour_no,
                                                        .clubNumber = answer->club_no,
                                                        .gsNo = answer->quick_enter_gs_no});
        network.lcs_P_GS_Info_REQ(answer->quick_enter_gs_no, static_cast<int32_t>(answer->relay_gc_key));
    }
    TableInfoManager::Instance().RemoveTableInfoByGCKey(answer->relay_gc_key);
    // TODO(desktop): tell the table's process that the re-entry is under way.
    return true;
}

} // namespace

void RegisterRegistrationRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_CONN_TourList_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_CONN_Tour_Update_INFO::Run, OverlayRule::Hide);

    NetworkManager::Instance().hooks.tournaments = {
        .continueReEntry = ContinueReEntry,
        .abandonReEntry = [] { TournamentManager::Instance().registTournamentInfo.reset(); },
        .forgetAccount = [] { TournamentManager::Instance().Clear(); },
    };
}
