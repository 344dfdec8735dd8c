#include "net/session/SessionCommands.h"

#include "engine/services/Terms.h"
#include "framework/ErrorMessages.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/lobby/LoginMessages.h"

namespace {

struct Cmd_P_Error_INFO {
    static void Run(const P_Error_INFO& info) {
        JQDebug::Log("Cmd_P_Error_INFO", ErrorName(info._errCd));
        // Logged in elsewhere: this is the one place that says so and ends the session.
        if (info._errCd != _e_lcs_err_t::login_multi_login) {
            GlobalFunction::ShowError(info._errCd, "Cmd_P_Error_INFO");
            return;
        }
        PopupManager::Instance().CloseAllPopup();
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("account_error_same"));
        NetworkManager::Instance().Logout();
    }
};

// The player is asked to move to another login server, which the intro finds.
struct Cmd_P_New_Connect_INFO {
    static void Run(const P_New_Connect_INFO&) {
        JQDebug::Log("Cmd_P_New_Connect_INFO", "RunCommand");
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::CONFIRM, OnConfirmReconnectLS,
                                                Terms::Get("ls_change_notice"));
    }

    static void OnConfirmReconnectLS(E_BUTTON_TYPE answer) {
        if (answer != E_BUTTON_TYPE::Yes)
            return;
        // Popups outlive the lobby, and none of them belongs on the intro.
        PopupManager::Instance().CloseAllPopup();
        NetworkManager::Instance().Disconnect();
    }
};

} // namespace

void RegisterSessionRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Error_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_New_Connect_INFO::Run, OverlayRule::Keep);
}
