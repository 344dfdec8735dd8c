#include "table/core/commands/SeatCommands.h"

#include "boot/AccountManager.h"
#include "protocol/table/GameMessages.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/bar/MultiTableButton.h"
#include "table/core/view/NHPLOGameTable.h"
#include "table/core/view/TableLookup.h"

namespace {

void LoadBoard(const P_Table_Data_INFO& info, TableInfo& table, NHPLOGameTable&) {
    for (const uint16_t value : info.rBCard._list_cardVal)
        table.AddCommunityCards(0, Card::FromValue(value));
    // TODO(wire-up): CardDealingController::RefreshCommunityCard(First, table.state, true)
}

void LoadPots(const P_TablePot& pots, TableInfo& table, NHPLOGameTable& view) {
    table.totalPot = pots._long_totalPot;
    view.DisplayMainPotText(table.totalPot, table.moneyType);
    // TODO(wire-up): ChipsController::DisplayPot
}

std::shared_ptr<SeatInfo> MakeSeat(const P_Table_Data_INFO::SEAT_DATA& data, const P_Time_Data& timer,
                                   const TableInfo& table) {
    auto seat = std::make_shared<SeatInfo>();
    seat->gcKey = table.gcKey;
    seat->realSeatIndex = data.byte_seatIdx;
    seat->isMySeat = data.userData.userNo == AccountManager::Instance().userNumber;
    seat->state = data.uint_seatState;
    seat->inPlay = data.isParticipate;
    seat->foldedInGame = seat->IsFoldState();
    seat->selectFlag = data.lastBtnFlags;
    seat->userInfo = std::make_shared<UserInfo>(data.userData);
    seat->userInfo->totalBuyIn = data.sumBuyin_of_tableSession;
    seat->userInfo->winLoss = data.winLoss_of_tableSession;
    if (timer._byte_seatIdx == data.byte_seatIdx)
        seat->SetTime(timer._ushort_timeCount, timer._e_timeTy);
    for (const uint16_t value : data.rPCard._list_cardVal)
        seat->AddHoleCards(value, CardDefine::GetHoleCardCount(table.gameType));
    return seat;
}

void ShowOwnSeat(const SeatInfo* seat, NHPLOGameTable& view) {
    view.ShowEmojiButton(seat);
    view.ShowHandHistoryButton(seat);
    // TODO(desktop): the lobby process counts the tables at which the player sits.
    // TODO(wire-up): NHPLOInputController::SetSitout(seat->IsSitout())
    MultiTableButton* button = view.GetMultiTableButton();
    if (!button || !seat)
        return;
    std::vector<uint16_t> cardValues;
    for (const Card& card : seat->holeCards)
        if (!card.IsBack())
            cardValues.push_back(card.Value());
    button->SetCard(cardValues);
    button->SetTime(seat->timeCount);
}

void ShowSeat(const SeatInfo&, const NHPLOGameTable&) {
    // TODO(wire-up): the seat's fold mark, hole cards and timer
}

// A blind that has not acted yet is labelled as that blind.
uint32_t BetLabel(const P_Table_Data_INFO& info, const SeatInfo& seat) {
    if (seat.selectFlag != 0 || !(info.tableState & CO_STATE_BET_FIRST))
        return seat.selectFlag;
    if (seat.realSeatIndex == info.sblindSeatIdx)
        return CO_BTN_SMALL;
    if (seat.realSeatIndex == info.bblindSeatIdx)
        return CO_BTN_BIG;
    return 0;
}

void LoadBets(const P_Table_Data_INFO& info, const TableInfo& table, const NHPLOGameTable&) {
    for (const P_TablePot::BET_CHIP& bet : info.rPot._list_playerBetChip) {
        const auto seat = table.GetSeatInfoByRealSeatIndex(bet._byte_seatIdx);
        if (!seat)
            continue;
        seat->bettings = bet._long_betChip;
        BetLabel(info, *seat); // TODO(wire-up): Chips::DisplayChips(seat->bettings, table.moneyType, that label)
    }
}

void ShowOpeningPopups(const TableInfo& table, TablePopupController& popups) {
    // TODO(club): a club game that has not started opens its start popup, by the player's role, and ResetTableInfo.
    if (table.tourType == _e_tour_type::sng_game && !table.tournamentStart)
        popups.ShowTournamentStandByPopup(table.gcKey, table.GetPlayerCount(), table.maxPlayer);
    if (table.callTime != 0 && !table.IsMyPlayerInTable())
        popups.ShowClubHomeGameCallTimePopup(table.gcKey, table.callTime);
}

} // namespace

void Cmd_P_Table_Data_INFO::Run(const P_Table_Data_INFO& info, int64_t gcKey, Command*) {
    const auto [table, view] = FindOpenTable<NHPLOGameTable>(gcKey);
    if (!view)
        return;
    // Whatever is still being played is older than the snapshot.
    view->StopPlayback();
    table->Clear();
    view->Reset();
    table->state = info.tableState;
    table->dealerButtonSeatIndex = table->HasSeat(info.dealerSeatIdx) ? info.dealerSeatIdx : -1;
    LoadBoard(info, *table, *view);
    LoadPots(info.rPot, *table, *view);

    for (const P_Table_Data_INFO::SEAT_DATA& data : info.seatDataList)
        if (data.userData.userNo != 0)
            table->AddSeatInfo(MakeSeat(data, info.rTD, *table));
    // Only with every seat known is the ring's rotation final.
    view->ArrangeByDisplaySeat();
    for (const auto& seat : table->GetSeatInfoList())
        ShowSeat(*seat, *view);
    LoadBets(info, *table, *view);
    ShowOwnSeat(table->GetMySeatInfo().get(), *view);

    view->GetUserTagInfo();
    ShowOpeningPopups(*table, *view->GetTablePopupController());
}
