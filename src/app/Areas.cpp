// The one list of the areas that add dispatch rows and hooks to the layers below them.

#include "app/Client.h"

#include "account/AccountCommands.h"
#include "boot/SettingCommands.h"
#include "boot/email/EmailCommands.h"
#include "boot/signin/LoginCommands.h"
#include "boot/startup/StartUpArea.h"
#include "club/core/ClubAdminCommands.h"
#include "club/core/ClubListCommands.h"
#include "club/games/ClubGameCreateCommands.h"
#include "club/games/ClubGameListCommands.h"
#include "club/hosting/HostingCommands.h"
#include "club/notice/ClubNotices.h"
#include "club/union/UnionCommands.h"
#include "desktop/families/Families.h"
#include "engine/services/Desktop.h"
#include "framework/PopupManager.h"
#include "lobby/lists/RingListCommands.h"
#include "lobby/shell/LobbyCommands.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "net/session/SessionCommands.h"
#include "shop/CouponCommands.h"
#include "shop/ShopCommands.h"
#include "table/actions/buyin/BuyInCommands.h"
#include "table/actions/hand/HandCommands.h"
#include "table/actions/history/HistoryCommands.h"
#include "table/actions/insurance/InsuranceCommands.h"
#include "table/actions/runit/RunItCommands.h"
#include "table/actions/turn/TurnCommands.h"
#include "table/core/TableArea.h"
#include "tournament/RegistrationCommands.h"
#include "tournament/TournamentListCommands.h"
#include "tournament/entry/EntryCommands.h"
#include "tournament/registration/popups/RegistrationPopupCommands.h"
#include "tournament/table/TournamentTableCommands.h"

// main calls this after the Application exists and before StartEdition and OpenFirstScene, so the
// rows and hooks are in place before the first scene loads. An area takes part through its own
// Register function: a new one needs its header included above and its call added to this list.
void RegisterAreas() {
    // The row functions below all receive this same reference, so the areas fill one dispatcher,
    // the one that belongs to the NetworkManager singleton.
    Veltrane_PacketProcess& rows = NetworkManager::Instance().PacketProcess();
    RegisterSessionRows(rows);
    RegisterStartUpRows(rows);
    // Start-up is the one area in this list that is also handed NetworkManager's hooks; the others
    // get the dispatcher or nothing.
    RegisterStartUpHooks(NetworkManager::Instance().hooks);
    RegisterLoginRows(rows);
    RegisterAccountRows(rows);
    RegisterBuyInRows(rows);
    RegisterTurnRows(rows);
    RegisterTableArea(rows);
    RegisterHandRows(rows);
    RegisterSeatNoticeRows(rows);
    RegisterRunItRows(rows);
    RegisterInsuranceRows(rows);
    RegisterHistoryRows(rows);
    RegisterSettingRows(rows);
    RegisterEmailRows(rows);
    RegisterCouponRows(rows);
    RegisterShopRows(rows);
    RegisterLobbyRows(rows);
    RegisterRingListRows(rows);
    RegisterTournamentListRows(rows);
    RegisterRegistrationRows(rows);
    RegisterTournamentTableRows(rows);
    RegisterEntryRows(rows);
    RegisterRegistrationPopupRows(rows);
    RegisterClubListRows(rows);
    RegisterClubAdminRows(rows);
    RegisterUnionRows(rows);
    RegisterClubGameListRows(rows);
    RegisterClubGameCreateRows(rows);
    RegisterClubHostingRows(rows);
    RegisterClubNoticeRows(rows);
    // Takes no dispatcher, unlike the area calls above.
    families::Register();
    // The lambda captures nothing, so it can outlive this function. It looks up PopupManager when
    // it is called with the address that did not open, not while the areas are being registered.
    Desktop::WhenBrowserFails([](const QString& address) { PopupManager::Instance().ShowPageNotOpenedBox(address); });
}
