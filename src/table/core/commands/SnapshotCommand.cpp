#include "table/core/commands/SeatCommands.h"

#include "boot/AccountManager.h"
#include "club/core/ClubManager.h"
#include "framework/JQDebug.h"
#include "protocol/table/GameMessages.h"
#include "table/actions/panel/NHPLOInputController.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/bar/MultiTableButton.h"
#include "table/core/cards/CardDealingController.h"
#include "table/core/cards/PlayerHoleCards.h"
#include "table/core/chips/ChipsController.h"
#include "table/core/seats/SeatRing.h"
#include "table/core/view/NHPLOGameTable.h"
#include "table/core/view/TableLookup.h"

namespace {

void LoadBoard(const P_Table_Data_INFO& info, TableInfo& table, const NHPLOGameTable& view) {
    for (const uint16_t value : info.rBCard._list_cardVal)
        table.AddCommunityCards(0, Card::FromValue(value));
    view.GetCardDealingController()->RefreshCommunityCard(DataManager::RunItTwiceBoard::First, table.state, true);
}

void LoadPots(const P_TablePot& pots, TableInfo& table, NHPLOGameTable& view) {
    table.totalPot = pots._long_totalPot;
    view.DisplayMainPotText(table.totalPot, table.moneyType);
    table.sidePot = pots._list_curPot.empty() ? std::vector{table.totalPot} : pots._list_curPot;
    for (int i = 0; i < std::ssize(table.sidePot); ++i)
        view.GetChipsController()->DisplayPot(i, table.sidePot[i], table.moneyType);
}

std::shared_ptr<SeatInfo> MakeSeat(const P_Table_Data_INFO::SEAT_DATA& data, const P_Table_Data_INFO& info,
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
    if (info.rTD._byte_seatIdx == data.byte_seatIdx)
        seat->SetTime(info.rTD._ushort_timeCount, info.rTD._e_timeTy);
    for (const uint16_t value : data.rPCard._list_cardVal)
        seat->AddHoleCards(value, CardDefine::GetHoleCardCount(table.gameType));
    return seat;
}

void ShowOwnSeat(const SeatInfo* seat, NHPLOGameTable& view) {
    view.ShowSeatedButtons(seat != nullptr);
    view.GetNHPLOInputController()->SetSitout(seat && seat->IsSitout());
    MultiTableButton* button = view.GetMultiTableButton();
    if (!button || !seat)
        return;
    std::vector<uint16_t> cardValues;
    for (const Card& card : seat->holeCards)
        if (!card.IsBack())
            cardValues.push_back(card.Value());
    // Between hands there are no cards, and the button must still learn of the seat.
    button->ShowCard(false);
    button->SetCard(cardValues);
}

void ShowRevealedCards(const SeatInfo& record, const SeatRing& ring) {
    if (record.isMySeat || std::ranges::all_of(record.holeCards, &Card::IsBack))
        return;
    // A record can name a place that the ring was not built with, when the server has since changed the seat count.
    const PlayerSeat* seat = ring.GetPlayerSeat(record.displaySeatIndex);
    PlayerHoleCards* cards = seat ? seat->GetHoleCards() : nullptr;
    if (!cards)
        return JQDebug::LogErr("Cmd_P_Table_Data_INFO", "No place for the cards of seat [{0}]", record.realSeatIndex);
    cards->OpenCard(true);
    cards->Show(true);
}

void LoadBets(const P_TablePot& pots, const TableInfo& table, const NHPLOGameTable& view) {
    for (const P_TablePot::BET_CHIP& bet : pots._list_playerBetChip) {
        if (!table.HasSeat(bet._byte_seatIdx))
            JQDebug::LogErr("Cmd_P_Table_Data_INFO", "A bet for no such seat [{0}]", int{bet._byte_seatIdx});
        else if (const auto seat = table.GetSeatInfoByRealSeatIndex(bet._byte_seatIdx))
            seat->bettings = bet._long_betChip;
    }
    view.GetChipsController()->ArrangeBettingChips(table);
}

void ShowOpeningPopups(const TableInfo& table, NHPLOGameTable& view) {
    TablePopupController& popups = *view.GetTablePopupController();
    ClubManager& clubs = ClubManager::Instance();
    if (table.IsClubHomeRingGame() && !table.isClubGameStarted && clubs.GetClub(table.clubNumber)) {
        using enum ClubHomeGameStartType;
        popups.ShowClubHomeGameStartPopup(clubs.IsHost(table.clubNumber) ? Host : Player, table.gcKey);
        view.ResetTableInfo();
    }
    // Seats that the snapshot lists without a player are not counted: the stand-by closes itself once the table is
    // full.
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
    // Whatever is still being played of a hand is older than the snapshot.
    view->StopPlayback(true);
    table->Clear();
    view->Reset();
    table->state = info.tableState;
    table->dealerButtonSeatIndex = table->HasSeat(info.dealerSeatIdx) ? info.dealerSeatIdx : -1;
    // The server tells the hand's number just before its snapshot, and the reset above has wiped it from the felt.
    if (table->handNumber != 0 && table->IsHandPlaying())
        view->DisplayHandNumber(table->handNumber);
    LoadBoard(info, *table, *view);
    LoadPots(info.rPot, *table, *view);

    for (const P_Table_Data_INFO::SEAT_DATA& data : info.seatDataList)
        if (data.userData.userNo != 0)
            table->AddSeatInfo(MakeSeat(data, info, *table));
    // Only with every seat known is the ring's rotation final.
    view->ArrangeByDisplaySeat();
    for (const auto& seat : table->GetSeatInfoList())
        ShowRevealedCards(*seat, *view->GetSeatRing());
    LoadBets(info.rPot, *table, *view);
    ShowOwnSeat(table->GetMySeatInfo().get(), *view);

    view->GetUserTagInfo();
    // The bar shows the table as the snapshot has left it, also to a player who only watches.
    if (MultiTableButton* button = view->GetMultiTableButton())
        button->RefreshMultiButton();
    ShowOpeningPopups(*table, *view);
}
