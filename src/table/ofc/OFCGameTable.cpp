#include "table/ofc/OFCGameTable.h"

#include "framework/JQDebug.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/bar/MultiTableButton.h"
#include "table/core/records/TableInfo.h"
#include "table/core/seats/SeatRing.h"
#include "table/ofc/OFCPlayerSeat.h"

REGISTER_BEHAVIOUR(OFCGameTable);

namespace {

constexpr auto kLog = "OFCGameTable";
constexpr double kStartNoticeTime = 3.5;
constexpr double kResultReadingTime = 5;

} // namespace

void OFCGameTable::Initialize(const std::shared_ptr<TableInfo>& tableInfo) {
    if (!tableInfo)
        return JQDebug::LogErr(kLog, "TableInfo is null!!");
    GameTable::Initialize(tableInfo);
    if (!std::exchange(_isInit, true))
        _seatRing->Initialized(this, _gcKey, tableInfo->gameType, tableInfo->ringType, {});
    Reset();
    DisplayInfo(*tableInfo);
    SetFeltSprite(tableInfo->gameOptionType == _e_game_option::progressive ? "ofc_back_red" : "ofc_back");
}

bool OFCGameTable::IsAction() const {
    const OFCPlayerSeat* seat = GetMySeat();
    return seat && seat->IsMyTurn();
}

void OFCGameTable::Reset() {
    const auto table = GetTableInfo();
    const bool exitNextRound = table && table->exitNextRound;
    GameTable::Reset();
    if (table)
        table->exitNextRound = exitNextRound;
    _tableState = State::none;
    _reservedExit.Stop();
    _seatRing->Reset();
    _ofcUIController->Reset();
    RefreshDealerButton();
    ClearTable();
}

// Follows every change of the settings, and so of the language too.
void OFCGameTable::RefreshCardImage() {
    for (OFCPlayerSeat* seat : Seats())
        seat->RefreshCardImage();
    if (const auto table = GetTableInfo())
        DisplayInfo(*table);
}

// The points follow the seats while the hand's end is on show; any other time they are cleared.
void OFCGameTable::RefrshOFCResultScore() {
    const auto table = GetTableInfo();
    if (table && _tableState == State::end)
        _ofcUIController->RefreshResultScore(*table);
    else
        _ofcUIController->ResetScoreBoard();
}

std::vector<OFCPlayerSeat*> OFCGameTable::Seats() const {
    return Root().GetBehavioursInChildren<OFCPlayerSeat>();
}

OFCPlayerSeat* OFCGameTable::GetSeat(int realSeatIndex) const {
    auto* seat = dynamic_cast<OFCPlayerSeat*>(_seatRing->GetPlayerSeat(ToDisplaySeat(realSeatIndex)));
    if (!seat)
        JQDebug::LogErr(kLog, "No such seat [{0}] / GC Key [{1}]", realSeatIndex, _gcKey);
    return seat;
}

OFCPlayerSeat* OFCGameTable::GetMySeat() const {
    return dynamic_cast<OFCPlayerSeat*>(_seatRing->GetMyPlayerSeat());
}

void OFCGameTable::SetState(State state) {
    _tableState = state;
    if (state == State::start_time) {
        ProcessReservedExit();
        if (!IsBeingDestroyed())
            Reset();
    } else if (state == State::none) {
        // With no hand to follow, a wish to leave after this one would wait for ever.
        ProcessReservedExit();
    } else if (state == State::end) {
        ClearTable();
        StopAllTimeBank();
    } else if (MultiTableButton* button = GetMultiTableButton();
               button && state >= State::deal_1st && state <= State::deal_5th) {
        button->ShowOFCTurn(static_cast<int>(state) - static_cast<int>(State::deal_1st) + 1);
    }
    RefreshSitoutButton();
}

// The box stands where the player's own hand lies, so it gives way while the player places cards.
void OFCGameTable::RefreshSitoutButton() const {
    const OFCPlayerSeat* seat = GetMySeat();
    _ofcUIController->ShowSitoutButton(seat && !seat->GetSeatInfo()->IsSitout() && !seat->GetOpenDeal());
}

void OFCGameTable::ClearTable() const {
    if (const auto table = GetTableInfo())
        for (const auto& seat : table->GetSeatInfoList())
            seat->SetTime(0, _e_time::none);
    if (MultiTableButton* button = GetMultiTableButton()) {
        button->ShowTimer(false);
        button->ShowOFCTurn(0);
    }
}

void OFCGameTable::ShowStartUI() const {
    _tablePopupController->ShowTableNoticePopup(_gcKey, {}, kStartNoticeTime, E_NOTICE_TYPE::Notice_GameStart);
}

// The next hand's start would do it too, but there may be no next hand.
void OFCGameTable::ScheduleReservedExit() {
    _reservedExit.Stop();
    _reservedExit = After(kResultReadingTime, [this] { ProcessReservedExit(); });
}

void OFCGameTable::ProcessReservedExit() {
    if (const auto table = GetTableInfo(); table && table->exitNextRound && !table->isFantasyLand)
        CloseTable();
}
