#include "club/core/ClubListCommands.h"

#include "club/core/ClubManager.h"
#include "framework/JQDebug.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/club/ClubChipMessages.h"
#include "protocol/club/ClubMessages.h"

namespace {

void ApplyClubList(const std::vector<_s_club_lobby_data>& list) {
    ClubManager::Instance().UpdateList(list);
    // TODO(club): refresh the home page's club strip and the club page.
}

struct Cmd_P_Club_Lobby_List_RES {
    static void Run(const P_Club_Lobby_List_RES& info) {
        JQDebug::Log("Cmd_P_Club_Lobby_List_RES", "[{0}]", info.list.size());
        ApplyClubList(info.list);
    }
};

struct Cmd_P_Club_Lobby_List_INFO {
    static void Run(const P_Club_Lobby_List_INFO& info) { ApplyClubList(info.list); }
};

// Every table entry asks for this balance, outside clubs too.
struct Cmd_P_Club_Get_Balance_UserChip_RES {
    static void Run(const P_Club_Get_Balance_UserChip_RES& info) {
        ClubInfo* club = ClubManager::Instance().GetClub(info.club_no);
        if (club && info.errCd == _e_lcs_err_t{})
            club->SetMyChips(info.club_chip, info.club_chip_seq);
        // TODO(club): refresh the club's open home.
        // TODO(desktop): ask for the club's balances again.
    }
};

} // namespace

void RegisterClubListRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Club_Lobby_List_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Lobby_List_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Club_Get_Balance_UserChip_RES::Run, OverlayRule::Hide);

    NetworkManager::Instance().hooks.clubs = {.forgetAccount = [] { ClubManager::Instance().Clear(); }};
}
