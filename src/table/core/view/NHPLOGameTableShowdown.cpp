// A showdown's highlight and equities, and the playback of a hand that is run several times.

#include "table/core/view/NHPLOGameTable.h"

#include "framework/JQDebug.h"
#include "table/core/cards/CardDealingController.h"
#include "table/core/cards/PlayerHoleCards.h"
#include "table/core/chips/AcquiredChipsFX.h"
#include "table/core/chips/ChipsController.h"
#include "table/core/playback/NHPLOResultFXController.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfo.h"
#include "table/core/seats/PlayerStatusPanel.h"
#include "table/core/seats/SeatRing.h"

namespace {

using Board = DataManager::RunItTwiceBoard;
using Run = P_RIT_Result_INFO::HAND_DATA;

// Seconds to wait after each street is dealt, and in place of streets when a run adds none.
constexpr double kStreetPause = 0.6;

// A run adds the river, the turn and the river, or a whole board.
int StreetCount(const Run& run) {
    const size_t cards = run.bCardList.size();
    // Five cards give 3 streets, two give 2, one gives 1. An empty list gives 0, and so do three
    // or four cards, for which nothing is dealt.
    return cards == 5 ? 3 : cards <= 2 ? static_cast<int>(cards) : 0;
}

// Gives the seconds that it takes.
double DealStreet(CardDealingController& dealer, const Run& run, int streetsLeft, Board board) {
    const auto card = [&](size_t index) { return Card::FromValue(run.bCardList[index]._ushort_cardVal); };
    // Needs at least one card, or the subtraction wraps round. DoDealRun keeps to this by calling
    // only while a street is left.
    const size_t last = run.bCardList.size() - 1;
    if (streetsLeft == 3)
        return dealer.FlopCardDealing(card(0), card(1), card(2), board);
    // Turn and river are counted from the end of the list, so one rule serves both lengths: the
    // turn is card 0 of two or card 3 of five.
    if (streetsLeft == 2)
        return dealer.TurnCardDealing(card(last - 1), board);
    return dealer.RiverCardDealing(card(last), board);
}

void ShowRunResult(PlayerSeat& seat, const P_RIT_Result_INFO::RESULT_DATA& result, DataManager::MoneyType moneyType) {
    const PlayerHoleCards* cards = seat.GetHoleCards();
    PlayerStatusPanel* panel = seat.GetPlayerStatusPanel();
    // The hand is named only when its cards lie open and visible and the result marks its high
    // hand as enabled.
    if (panel && cards && cards->IsCardOpen() && cards->IsShow() && result.rCardHand._byte_isEnableHi)
        panel->DisplayHand(result.rCardHand._uint_handResultHi);
    seat.Refresh();
    // A seat that wins nothing is still refreshed, but gets no win mark and no chips effect.
    if (result.returnHiChip == 0)
        return;
    if (panel)
        panel->DisplayWin();
    if (AcquiredChipsFX* effect = seat.GetAcquiredChipsFX())
        effect->Play(result.returnHiChip, moneyType, seat.IsMySeat());
}

} // namespace

void NHPLOGameTable::ProcessRunItMulti(const P_RIT_Result_INFO& info) {
    const auto table = GetTableInfo();
    // A second result that arrives during a playback is dropped, so two routines never deal onto
    // the same boards.
    if (!table || _runItMulti.IsRunning())
        return;
    if (std::ssize(info.handDataList) > TableInfo::kBoardCount)
        JQDebug::Log("NHPLOGameTable", "Only [{0}] of [{1}] runs have a board", TableInfo::kBoardCount,
                     info.handDataList.size());
    _chipsController->ClearPot();
    _resultFXController->SetFXState(FXState::RunItMultiTime, _gcKey);
    for (int run = 0; run < std::ssize(info.handDataList); ++run)
        _chipsController->DisplayRunitMultiPot(run, info.handDataList[run].mainPotChip, table->moneyType);
    _runItMulti = StartRoutine(DoRunItMulti(info));
}

// The result is taken by value, because the routine reads it again after each wait, when the
// caller's message may be gone.
Routine NHPLOGameTable::DoRunItMulti(P_RIT_Result_INFO info) {
    const int runCount = std::min(static_cast<int>(info.handDataList.size()), TableInfo::kBoardCount);
    for (int run = 0; run < runCount; ++run) {
        co_await DoDealRun(info.handDataList[run], static_cast<Board>(run));
        PayRun(info.handDataList[run], static_cast<Board>(run));
        // The level-ups come with the last board's pay-out, as they come with a single board's.
        const double levelUp = run + 1 == runCount ? _resultFXController->DisplayLevelUp() : 0;
        co_await Seconds(DataManager::RUNITMULTI_WIN_DISPLAY_TIME + levelUp);
    }
    // Without any run the loop above never reaches the last board, so the level-ups are shown
    // here.
    if (runCount == 0)
        co_await Seconds(_resultFXController->DisplayLevelUp());
    EndRunItMulti(info);
}

Routine NHPLOGameTable::DoDealRun(Run run, Board board) {
    const int streets = StreetCount(run);
    // After a whole board the last equities stay lit up to the pay-out; a run that adds nothing still takes its time.
    const int pauses = streets == 1 ? 1 : 2;
    // A whole board has 3 streets and 2 pauses: the equities are put out after the flop and the
    // turn, but not after the river. With 2 streets or 1 they are put out after each. With 0
    // streets the loop only waits twice, and the wait after it makes 1.8 seconds in all.
    for (int street = 0; street < std::max(streets, pauses); ++street) {
        if (street < streets) {
            const double seconds = DealStreet(*_cardDealingController, run, streets - street, board);
            // Entry i of the list belongs to street i, and a shorter list leaves the later streets
            // without equities. The dealing time is passed as the delay, so the figures wait for
            // the cards.
            if (street < std::ssize(run.winProbList))
                ShowWinProb(run.winProbList[street], seconds);
            co_await Seconds(seconds);
        }
        if (street < pauses)
            _seatRing->HideSelectEffect();
        co_await Seconds(kStreetPause);
    }
    if (streets == 0)
        co_await Seconds(kStreetPause);
}

// Results name real seats, while the ring is asked by display seat, so each one goes through the
// player's record. The record takes the win and the hand before the seat is looked up, and keeps
// them even if no seat is drawn.
void NHPLOGameTable::PayRun(const Run& run, Board board) {
    const auto table = GetTableInfo();
    if (!table)
        return;
    for (const P_RIT_Result_INFO::RESULT_DATA& result : run.resultList) {
        const auto record = table->GetSeatInfoByRealSeatIndex(result.seatIdx);
        if (!record || !record->userInfo) {
            JQDebug::Log("NHPLOGameTable", "No player at seat [{0}] of run [{1}]", int{result.seatIdx},
                         static_cast<int>(board));
            continue;
        }
        record->userInfo->SetAddChip(result.returnHiChip);
        record->resultHands.push_back(static_cast<_e_pkhand>(result.rCardHand._uint_handResultHi));
        PlayerSeat* seat = _seatRing->GetPlayerSeat(record->displaySeatIndex);
        if (!seat)
            continue;
        if (record->isMySeat)
            ShowSelectEffect(table->gameType, seat->GetHoleCards(), result.rCardHand.CardHiPos, board, false, false);
        ShowRunResult(*seat, result, table->moneyType);
    }
    // Called once for the whole run, after every seat has been handled.
    _chipsController->PlayResultChipRitDistributionAnimation(*table, run.resultList, static_cast<int>(board));
}

void NHPLOGameTable::EndRunItMulti(const P_RIT_Result_INFO& info) {
    if (const auto table = GetTableInfo()) {
        // The stacks are set to the figures in the result, not added up from the wins of each run.
        for (const P_RIT_Result_INFO::UserData& player : info.userDataList)
            if (const auto seat = table->GetSeatInfoByRealSeatIndex(player.seatIdx); seat && seat->userInfo)
                seat->userInfo->SetChip(player.userChip);
        // The records alone would leave every stack at its last drawn figure until something else redraws the seats.
        _seatRing->RefreshSeat();
        ResetSeatActionDisplay();
        SendGameEndReq(table->handNumber, 0);
    }
    // Stands outside the check, so that the reserved effect state is handled even when the table
    // record has gone.
    _resultFXController->DoReserveFXState();
}

void NHPLOGameTable::StopPlayback(bool keepTournamentNotices) {
    // The routine is stopped before the effects are cleared, so that it cannot start new ones
    // afterwards.
    _runItMulti.Stop();
    bool noticeLeft = false;
    if (keepTournamentNotices)
        noticeLeft = _resultFXController->ClearHand();
    else
        _resultFXController->Clear();
    // The final table's notice hides the seats. With no shuffle left to bring them back, they would stay hidden.
    if (!noticeLeft)
        _seatRing->ShowPlayerSeat(true);
}

void NHPLOGameTable::OnApplicationPause(bool paused) {
    // Only a playback still under way is cut short: once it has ended the table is on its next hand, which a reset
    // would wipe.
    if (!paused || !_runItMulti.IsRunning())
        return;
    // The playback has to end before the reset, or its next step would deal onto a table that was
    // just wiped.
    StopPlayback(true);
    Reset();
}

void NHPLOGameTable::ShowWinProb(const P_RIT_Result_INFO::WinProb& entry, double delay) {
    std::vector<PlayerEquity> equities;
    for (const auto& player : entry.userWinProbList)
        equities.push_back({ToDisplaySeat(player.seatIdx), player.winProb10k});
    // The loop above fills in only the seat and the equity. The list is sorted before the seats
    // are drawn, which also read each entry's type.
    TableCommonFuction::SortEquity(equities);
    for (const PlayerEquity& player : equities) {
        if (PlayerSeat* seat = _seatRing->GetPlayerSeat(player.displaySeatIndex))
            seat->DisplayWinProb(true, player.equity, player.type, delay);
        else
            JQDebug::Log("NHPLOGameTable", "No seat [{0}] for an equity", player.displaySeatIndex);
    }
}

void NHPLOGameTable::HideWinProb() {
    _cardDealingController->HideWinProb();
}

void NHPLOGameTable::ShowSelectEffect(_e_game_limit limit, PlayerHoleCards* holeCards,
                                      const std::vector<uint8_t>& handPositions, Board board, bool isShowdown,
                                      bool isFolded) {
    // With two hole cards, positions 0 and 1 are the hand and position 3 is the second card of the
    // board. At a showdown only listed positions are lit. Otherwise the board is lit, and the hole
    // cards too unless the hand is folded.
    const int holeCount = CardDefine::GetHoleCardCount(limit);
    const auto isLit = [&](int position) {
        return isShowdown ? std::ranges::count(handPositions, position) > 0 : position >= holeCount || !isFolded;
    };
    // Without hole cards this loop is skipped, but the board below is still lit.
    for (int i = 0; holeCards && i < holeCount; ++i)
        holeCards->ShowSelectEffect(i, true, isLit(i));
    for (int i = 0; i < CardDefine::_CommunityCardCount; ++i)
        _cardDealingController->ShowSelectEffect(board, i, true, isLit(holeCount + i));
}
