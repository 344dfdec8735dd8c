/*
 * Signs in, opens tables and takes seats for the table tests by sending the client's requests
 * directly and waiting for their effect. The order is OpenTable, TakeSeat, BuyIn, and SitAt runs
 * all three. The slot that OpenTable gives is the key by which the later calls find the
 * connection, the record and the view.
 */
#include "tests/table/TableFixture.h"

#include "boot/AccountManager.h"
#include "framework/PopupManager.h"
#include "net/NetworkManager.h"
#include "sandbox/Sandbox.h"
#include "sandbox/core/World.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/GameTableController.h"

void TableFixture::SetUp() {
    driver.Run("include sign_in");
    driver.Until([] { return !PopupManager::Instance().IsShowLoadingUI(); }, "the lobby's first answers");
}

int TableFixture::OpenTable(int tableNo) {
    const sandbox::TableRow* row = driver.Sandbox().GetWorld().tables.Find(tableNo);
    const int slot = TableCommonFuction::GetEmptyTableIndex();
    // An unknown table or a lack of free slots ends the test here, instead of in a wait for a view
    // that cannot come.
    if (!row || slot == -1)
        throw Driver::Failure(QString("Table %1 cannot be opened").arg(tableNo));

    NetworkManager& network = NetworkManager::Instance();
    // This must come before the request, which carries only the server and the slot: the table
    // number and the game are known from here alone.
    network.SetTableDataInfo(slot, {.connectGameType = static_cast<_e_si_no>(row->stake.game), .tableNumber = tableNo});
    network.lcs_P_GS_Info_REQ(row->serverNo, slot);
    driver.Until([=] { return AnyViewOf(slot) != nullptr; }, "the table's view");
    driver.Wait(0.5);
    return slot;
}

void TableFixture::TakeSeat(int slot, int seat) {
    NetworkManager::Instance().game_P_Seat_REQ(slot, 1, static_cast<int8_t>(seat), SD_SITDOWN, _e_gps::none, 0, 0);
    driver.Until([=] { return Table(slot)->IsMyPlayerInTable(); }, "the seat");
    driver.Wait(0.3);
}

void TableFixture::BuyIn(int slot, int64_t chips) {
    const int64_t gold = AccountManager::Instance().GetCurrency(_e_currency::gold);
    NetworkManager::Instance().game_P_Buyin_REQ(slot, _e_buyin_t::buyin, chips, gold);
    driver.Wait(0.5);
    // The request did not go through the popup, so nothing else has closed it or the loading
    // cover, and either would lie over the table in later steps.
    AnyViewOf(slot)->GetTablePopupController()->ClosePopup(PopupType::BuyIn);
    PopupManager::Instance().HideLoadingUI();
    driver.Wait(0.2);
}

int TableFixture::SitAt(int tableNo, int seat, int64_t chips) {
    const int slot = OpenTable(tableNo);
    TakeSeat(slot, seat);
    BuyIn(slot, chips);
    return slot;
}

QString TableFixture::Dealer(int tableNo, const QString& field) {
    return driver.Switch({"table-state", QString::number(tableNo), field});
}

std::shared_ptr<TableInfo> TableFixture::Table(int slot) {
    return TableInfoManager::Instance().GetTableInfoByGCKey(slot);
}

GameTable* TableFixture::AnyViewOf(int slot) {
    return GameTableController::Current()->GetTable(slot);
}
