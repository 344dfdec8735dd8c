#include "lobby/shell/LobbyCommands.h"

#include "framework/JQDebug.h"
#include "lobby/lists/LobbyTableController.h"
#include "lobby/shell/LobbyController.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/lobby/AccountMessages.h"

namespace {

struct Cmd_P_PupUpList_RES {
    static void Run(const P_PupUpList_RES& info) {
        JQDebug::Log("Cmd_P_PupUpList_RES", "list count: {0}", info.data_list.size());
        if (LobbyController* lobby = GameUIManager::Instance().GetLobbyUI())
            lobby->SetLobbyPopupList(info.data_list);
    }
};

// The club page has no subscription, but its list may have changed while the link was down.
void RestartPage() {
    LobbyController* lobby = GameUIManager::Instance().GetLobbyUI();
    if (lobby)
        lobby->GetTableController()->ClosePreview();
    if (lobby && lobby->GetPageView() == E_PAGE_TYPE::Page_Club)
        NetworkManager::Instance().lcs_club_P_Club_Lobby_List_REQ();
    else if (lobby)
        lobby->RestartPageUpdates();
}

} // namespace

void RegisterLobbyRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_PupUpList_RES::Run, OverlayRule::Hide);
    NetworkManager::Instance().hooks.lobby = {.restartPage = RestartPage};
}
