/*
 * Shows who sits at one ring table and follows the changes the server pushes. Show draws empty
 * seats and subscribes; each push arrives by signal and redraws the seats, until Hide ends the
 * subscription. The panels share one subscriber slot, so opening one ends the subscription of the
 * one before.
 */
#include "lobby/rows/TablePreview.h"

#include "framework/JQDebug.h"
#include "framework/SignalManager.h"
#include "framework/text/MoneyText.h"
#include "lobby/rows/RingRows.h"
#include "net/NetworkManager.h"
#include "protocol/lobby/RingMessages.h"

REGISTER_BEHAVIOUR(TableInfo_UserInfo);
REGISTER_BEHAVIOUR(TableInfo_UserPanel);

namespace {

// Picks one of the drawn layouts rather than the exact count: a 4-seat Hold'em table is drawn with
// 6 seats, and open-face tables with 2 or 3.
int SeatsDrawnFor(const _s_table_view_data& table) {
    if (table.si_no == _e_si_no::OFC_NORMAL)
        return table.max_user_cnt == 3 ? 3 : 2;
    return table.max_user_cnt == 9 ? 9 : 6;
}

} // namespace

void TableInfo_UserInfo::UpdateInfo(const _s_table_view_user_data* player) {
    _goEmpty.SetActive(!player);
    _goSit.SetActive(player != nullptr);
    if (!player)
        return;
    _imageFlag.SetSprite("national_flag", player->country_flag.toLower());
    _textNickName.SetText(player->userName);
    _textChip.SetText(GlobalFunction::DisplayChipText(player->chip));
}

void TableInfo_UserPanel::Awake() {
    SignalManager::Connect(stringSignalUpdateTableUserInfo, this, &TableInfo_UserPanel::slot_OnUpdateList);
}

void TableInfo_UserPanel::Show(const _s_table_view_data& table) {
    _text_tableName.SetText(table.table_name);
    _text_tableBlindInfo.SetText(RingRow::StakeText(table.si_no, table.sb, table.bb));
    // A shown panel given another table follows it: kept on the old one, it would draw that table's players here.
    if (_tableNumber != table.table_no) {
        // Ended first, because Subscribe does nothing while a subscription runs and the new table
        // would never be asked for. The empty draw then clears the former players until the first
        // push.
        _subscription.End();
        _tableNumber = table.table_no;
        _seatCount = SeatsDrawnFor(table);
        Root().Set("seats", _seatCount);
        DrawSeats({});
    }
    SetActive(true);
    Subscribe();
}

void TableInfo_UserPanel::Hide() {
    _subscription.End();
    // An empty number equals no table, so a push that arrives after hiding is dropped, and the
    // next Show starts afresh even for the same table.
    _tableNumber.reset();
    SetActive(false);
}

void TableInfo_UserPanel::Subscribe() {
    if (_subscription.IsRunning())
        return;
    // If the previous holder is this panel, ending it again does no harm: its end request is
    // already empty, so nothing is sent.
    if (TableInfo_UserPanel* previous = std::exchange(_subscriber, this))
        previous->_subscription.End();
    _subscription.Begin(&NetworkManager::lcs_ring_P_RingGame_Table_detail_Info_End_REQ);
    NetworkManager::Instance().lcs_ring_P_RingGame_Table_detail_Info_Start_REQ(*_tableNumber);
}

void TableInfo_UserPanel::slot_OnUpdateList(const JQVariant& bag) {
    const auto* push = bag.GetObject<P_RingGame_Table_detail_Change_INFO>("change_Info");
    // A late push of the table this panel showed before would put its players under another table's name.
    if (push && _tableNumber == push->table_no)
        DrawSeats(push->list);
}

void TableInfo_UserPanel::DrawSeats(const std::vector<_s_table_view_user_data>& players) {
    // Every seat is emptied first, so a player missing from the new list disappears.
    for (TableInfo_UserInfo* seat : _userInfo)
        seat->UpdateInfo(nullptr);
    for (const _s_table_view_user_data& player : players) {
        // The template may hold fewer seat views than the table has seats.
        if (player.seat_idx >= 0 && player.seat_idx < std::min<int>(_seatCount, std::ssize(_userInfo)))
            _userInfo[player.seat_idx]->UpdateInfo(&player);
        else
            JQDebug::Log("TableInfo_UserPanel", "no seat [{0}]", player.seat_idx);
    }
}
