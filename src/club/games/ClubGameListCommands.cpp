// A club's live game list: the answers to its start and end, and the pushes that replace it.

#include "club/games/ClubGameListCommands.h"

#include "framework/GlobalFunction.h"
#include "framework/SignalManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/club/ClubGameMessages.h"

namespace {

struct Cmd_P_Club_Game_List_Start_RES {
    static void Run(const P_Club_Game_List_Start_RES& info) {
        GlobalFunction::ShowError(info.errCd, "Cmd_P_Club_Game_List_Start_RES");
    }
};

// A list that the server no longer had needs no ending.
struct Cmd_P_Club_Game_List_End_RES {
    static void Run(const P_Club_Game_List_End_RES& info) {
        if (info.errCd != _e_lcs_err_t::tour_view_list_find)
            GlobalFunction::ShowError(info.errCd, "Cmd_P_Club_Game_List_End_RES");
    }
};

struct Cmd_P_Club_Game_List_Change_INFO {
    static void Run(const P_Club_Game_List_Change_INFO& info) {
        SignalManager::Emit(stringSignalGetClubGameListInfo, {{"change_Info", info}});
    }
};

} // namespace

void RegisterClubGameListRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Club_Game_List_Start_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Game_List_End_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Game_List_Change_INFO::Run, OverlayRule::Keep);
}
