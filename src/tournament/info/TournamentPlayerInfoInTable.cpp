/*
 * Follows one tournament table's player list and lets the user open that table. Set stores which
 * table is meant and draws the figures the caller already has; Subscribe then asks for the detail,
 * and slot_OnUpdate swaps in each matching push as the new list, from which OnGetItemByIndex
 * builds rows. The stream starts from OnEnable, or from Set when the view is already active, so a
 * hidden view should be Set before it is activated. OnDisable ends it.
 */
#include "tournament/info/TournamentPlayerInfoInTable.h"

#include "framework/JQVariant.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "protocol/tournament/TournamentInfoMessages.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfoManager.h"
#include "tournament/info/InformationRows.h"
#include "tournament/info/OpenedTournament.h"
#include "tournament/info/TournamentInformationPopup.h"

REGISTER_BEHAVIOUR(TournamentPlayerInfoInTable);

void TournamentPlayerInfoInTable::Awake() {
    _list.OnFillRow(this, &TournamentPlayerInfoInTable::OnGetItemByIndex);
    _list.SetCount(0);
    _buttonOpenTable.OnClick(this, &TournamentPlayerInfoInTable::OnClickOpenTable);
    _buttonBack.OnClick(this, [this] { Hide(); });
}

void TournamentPlayerInfoInTable::Set(int32_t tourNumber, int32_t tableNumber, int32_t minStack, int32_t maxStack,
                                      int32_t players, int32_t clubNumber) {
    // Compared before the members are overwritten below; afterwards the old and new table could no
    // longer be told apart.
    const bool another = tourNumber != _tournamentIndex || tableNumber != _tableNumber;
    _tournamentIndex = tourNumber;
    _tableNumber = tableNumber;
    _clubNumber = clubNumber;
    _textTableNumber.SetText(QString::number(tableNumber));
    _textPlayerCount.SetText(QString::number(players));
    _textLargestStack.SetText(GlobalFunction::GroupDigits(maxStack));
    _textSmallestStack.SetText(GlobalFunction::GroupDigits(minStack));
    // The same table keeps its rows until the next push; another table's rows must not stand under
    // the new number.
    if (another) {
        _listUserInfo.clear();
        _list.SetCount(0);
    }
    // Shown already, for another table: the stream follows the new one.
    if (IsActive() && (another || !_subscription.IsRunning()))
        Subscribe();
}

void TournamentPlayerInfoInTable::OnEnable() {
    // The index is -1 until the first Set, so a view enabled before that asks for nothing.
    if (_tournamentIndex >= 0)
        Subscribe();
}

void TournamentPlayerInfoInTable::Subscribe() {
    _subscription.End();
    // Copies, because Set overwrites the members before it calls Subscribe: on a move from table 3
    // to table 5, the end request made for table 3 must still name 3.
    const int32_t tour = _tournamentIndex;
    const int32_t table = _tableNumber;
    _subscription.Begin(
        [tour, table](NetworkManager& network) { network.lcs_tgm_P_MTT_InGame_Tables_Detail_End_REQ(tour, table); });
    // Connected before the request goes out, so that the slot is in place when the answer comes.
    SignalManager::Connect(stringSignalGetTournamentTableDetailUpdate, this,
                           &TournamentPlayerInfoInTable::slot_OnUpdate);
    NetworkManager::Instance().lcs_tgm_P_MTT_InGame_Tables_Detail_REQ(tour, table);
}

void TournamentPlayerInfoInTable::OnDisable() {
    _subscription.End();
    SignalManager::Disconnect(stringSignalGetTournamentTableDetailUpdate, this,
                              &TournamentPlayerInfoInTable::slot_OnUpdate);
}

void TournamentPlayerInfoInTable::slot_OnUpdate(const JQVariant& bag) {
    if (!bag.Holds<P_MTT_InGame_Tables_Detail_Change_INFO>("change_Info"))
        return;
    const auto* push = bag.GetObject<P_MTT_InGame_Tables_Detail_Change_INFO>("change_Info");
    // Both numbers must match: a late push for the table shown before would otherwise fill this
    // one's list.
    if (push->tour_no != _tournamentIndex || push->table_no != _tableNumber)
        return;
    // A push carries the whole list, not a difference. It is stored before SetCount, since the
    // rows are built from it, and its size replaces the player count given to Set; the two stack
    // figures stay as Set drew them.
    _listUserInfo = push->datas;
    _textPlayerCount.SetText(QString::number(_listUserInfo.size()));
    _list.SetCount(int(_listUserInfo.size()));
}

Node TournamentPlayerInfoInTable::OnGetItemByIndex(int index) {
    if (index < 0 || index >= int(_listUserInfo.size()))
        return {};
    const P_Table_user_info& player = _listUserInfo[index];
    const Node row = _list.NewRow("Popup/Tournament/TourInfoPlayerRow");
    row.SetName("TourInfoPlayerRow_" + QString::number(index));
    if (auto* item = row.GetBehaviour<gridItem_Info_Player>())
        item->Set(player.ranking, player.user_name, player.country_flag, player.stack, _clubNumber);
    return row;
}

void TournamentPlayerInfoInTable::OnClickOpenTable() {
    UIUtil::PlayClick();
    // Whether the information popup is found decides the road: with it, the table's data comes
    // from the popup; without it, from a table of this tournament that is already open.
    Tournament_InformationPopup* popup = Tournament_InformationPopup::Find();
    if (popup) {
        if (OpenedTournament::Tell(popup->GetSiNo(), _tableNumber, _tournamentIndex))
            return;
        const TableDataInfo table{.connectGameType = popup->GetSiNo(),
                                  .tournamentNumber = _tournamentIndex,
                                  .tableNumber = _tableNumber,
                                  .clubNumber = popup->GetClubNumber(),
                                  .gsNo = popup->GetGSNo()};
        // A refusal leaves the detail and the popup as they are, so the user can try again.
        if (!OpenedTournament::Watch(table, true))
            return;
    } else {
        // At a table of the tournament: watching another of its tables goes through the tournament.
        TableInfoManager& tables = TableInfoManager::Instance();
        const int64_t key = tables.GetGCKeyByTourNumber(_tournamentIndex);
        const std::shared_ptr<TableInfo> open = key != 0 ? tables.GetTableInfoByGCKey(key) : nullptr;
        if (!open)
            return;
        // A desktop table process has no tables of its own to give: the lobby checks what is open and opens it in a
        // window of its own, and the detail stays.
        if (DesktopLink* desktop = DesktopLink::Current(); desktop && desktop->IsTableProcess()) {
            desktop->OpenLobbyTournamentTable(open->siNumber, _tableNumber, _tournamentIndex, open->clubNumber);
            return;
        }
        if (TableCommonFuction::CheckOpenedTable(open->siNumber, _tableNumber, 0))
            return;
        // A negative slot means there is no place for another table, and nothing is sent.
        const int slot = TableCommonFuction::GetEmptyTableIndex(true, true);
        if (slot < 0)
            return;
        // The slot's data is set before the enter request that names the same slot.
        NetworkManager::Instance().SetTableDataInfo(slot, {.connectGameType = open->siNumber,
                                                           .tournamentNumber = _tournamentIndex,
                                                           .tableNumber = _tableNumber,
                                                           .clubNumber = open->clubNumber});
        NetworkManager::Instance().lcs_tgm_P_MTT_Tour_Enter_REQ(_tournamentIndex, slot);
    }
    // Both ways the detail goes, and the lobby's information with it; a table's information stays open.
    Hide();
    if (popup && !popup->IsClose())
        popup->ClosePopup();
}

// The callback replaces the plain hiding, so whoever sets it must also deactivate this view.
void TournamentPlayerInfoInTable::Hide() {
    if (_onHide)
        _onHide();
    else
        SetActive(false);
}
