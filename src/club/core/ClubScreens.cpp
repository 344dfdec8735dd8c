/*
 * Looks up club homes that are already open and signals the club lists to redraw; it never opens a
 * screen itself.
 */
#include "club/core/ClubScreens.h"

#include "club/core/ClubManager.h"
#include "framework/SignalManager.h"
#include "framework/popups/InstantiatePopup.h"

ClubHomeScreen* FindClubHome(int32_t clubNumber) {
    const ClubInfo* club = ClubManager::Instance().GetClub(clubNumber);
    if (!club || club->GetLobbyPopupType() == PopupType::Unknown)
        return nullptr;
    return FindClubScreen<ClubHomeScreen>(club->GetLobbyPopupType());
}

ClubHomeScreen* FindClubHostHome(int32_t clubNumber) {
    auto* home = FindClubScreen<ClubHomeScreen>(PopupType::Club_Lobby_Master);
    // One popup type serves every club's hosts, so only the number tells whose home is open.
    return home && home->GetClubNumber() == clubNumber ? home : nullptr;
}

void RefreshClubPages() {
    SignalManager::Emit(stringSignalUpdateClubList);
}
