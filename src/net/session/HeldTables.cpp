#include "net/session/HeldTables.h"

#include "boot/DataManager.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"

namespace {

void OfferChoice() {
    const auto showList = [](E_BUTTON_TYPE answer) {
        const auto& lockList = DataManager::Instance().lockList;
        if (answer == E_BUTTON_TYPE::Ok && lockList)
            PopupManager::Instance().ShowLockListPopup(*lockList);
    };
    // Titled Notice in every language, as are the list's own questions.
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, showList, Terms::Get("multi_table_recovery_notice"),
                                            "Notice");
}

} // namespace

bool HeldTables::ReopenLockList() {
    auto& lockList = DataManager::Instance().lockList;
    const int count = lockList ? static_cast<int>(lockList->size()) : 0;
    JQDebug::Log("HeldTables", "LockList Count [{0}]", count);
    if (count == 0)
        return false;

    if (count > (DesktopLink::Current() ? DataManager::MAX_TABLECOUNT_PC : DataManager::MAX_TABLECOUNT)) {
        OfferChoice();
        return false;
    }
    return Reopen(*std::exchange(lockList, std::nullopt));
}

bool HeldTables::Reopen(const std::vector<P_CONN_LockList>& tables) {
    NetworkManager& network = NetworkManager::Instance();
    std::vector<P_GS_Info_REQ::ReqData> requests;
    for (const P_CONN_LockList& table : tables) {
        // On the desktop a slot is taken as soon as its table's address is asked for, so each gets its own. When none
        // is left the player is told so, and the rest are given up.
        const int slot = network.hooks.tables.findEmptySlot(table.tourNo != 0);
        if (slot < 0)
            break;
        network.hooks.tables.reserveSlot(slot);
        network.SetTableDataInfo(slot, {.connectGameType = table.si_no,
                                        .tournamentNumber = table.tourNo,
                                        .tableNumber = table.tableNo,
                                        .clubNumber = table.clubNo});
        requests.push_back({table.gs_no, slot});
        JQDebug::Log("HeldTables",
                     "Table ReConnect Gs No [{0}] / SI_Number [{1}]/ Table [{2}] / Tournament [{3}] / GC Key [{4}]",
                     table.gs_no, table.si_no, table.tableNo, table.tourNo, slot);
    }
    // The desktop lobby is told how many tables come back only once they are asked for: a count left over from a
    // choice the player gave up would hold the next table opened from a list in a reopening batch of its own.
    if (DesktopLink* desktop = DesktopLink::Current())
        desktop->SetTotalLockListCount(static_cast<int>(requests.size()));
    if (!requests.empty())
        network.lcs_P_GS_Info_List_REQ(requests);
    return !requests.empty();
}
