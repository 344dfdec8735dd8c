#include "club/core/ClubScreens.h"

#include "club/core/ClubManager.h"
#include "framework/SignalManager.h"
#include "framework/popups/InstantiatePopup.h"

ClubHomeScreen* FindClubHome(int32_t clubNumber) {
    for (PopupType type : {PopupType::Club_Lobby_Master, PopupType::Club_Lobby_Agent, PopupType::Club_Lobby_Member}) {
        auto* home = FindClubScreen<ClubHomeScreen>(type);
        if (home && home->GetClubNumber() == clubNumber)
            return home;
    }
    return nullptr;
}

ClubHomeScreen* FindClubHostHome(int32_t clubNumber) {
    auto* home = FindClubScreen<ClubHomeScreen>(PopupType::Club_Lobby_Master);
    return home && home->GetClubNumber() == clubNumber ? home : nullptr;
}

void RefreshClubPages() {
    SignalManager::Emit(stringSignalUpdateClubList);
}
