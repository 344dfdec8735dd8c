/*
 * Carries the server's messages about seats into the table's record and its view. Handlers find
 * the open table by its key, stop if there is no view, and check the seat number before using it.
 * Cmd_P_Seat_RES takes or changes the player's own seat; Cmd_P_Seat_INFO adds, changes and vacates
 * seats, and may change or vacate the own one too. Both end by refreshing the bar and the menu,
 * whereas the handlers for play, dealer and blinds only note their news, with the dealer button
 * redrawn at once.
 */
#include "table/core/commands/SeatCommands.h"

#include "boot/AccountManager.h"
#include "engine/services/Terms.h"
#include "framework/ErrorMessages.h"
#include "framework/JQDebug.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/table/GameMessages.h"
#include "table/actions/menu/TableMenuPopupBase.h"
#include "table/actions/panel/NHPLOInputController.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/bar/MultiTableButton.h"
#include "table/core/chips/ChipsController.h"
#include "table/core/seats/SeatRing.h"
#include "table/core/view/NHPLOGameTable.h"
#include "table/core/view/TableLookup.h"
#include "tournament/table/popups/TournamentStandByPopup.h"

namespace {

constexpr double kRefusalNoticeTime = 3;

// Tells whether the table has such a seat, not whether anyone sits there: callers still have to
// test the record for null.
bool CheckSeat(const TableInfo& table, int realSeat, const char* command) {
    if (!table.HasSeat(realSeat))
        JQDebug::LogErr(command, "No such seat [{0}] / GC Key [{1}]", realSeat, table.gcKey);
    return table.HasSeat(realSeat);
}

// The player's own record is filled from the account, unlike those of others, which come from the
// user data in the message.
UserInfo OwnPlayer() {
    const AccountManager& account = AccountManager::Instance();
    UserInfo player;
    player.userNumber = account.userNumber;
    player.nickName = account.userName;
    player.country = account.nationalFlag;
    player.avatarImageName = account.imageName;
    player.userLabel = account.userLabel;
    return player;
}

// The player is taken by value, so clearing the country for an Open-face table leaves the caller's
// copy as it was. The record is not marked as the player's own; TakeOwnSeat does that.
std::shared_ptr<SeatInfo> NewSeat(const TableInfo& table, int realSeat, uint32_t state, UserInfo player) {
    if (table.IsOpenFace())
        player.country.clear();
    auto seat = std::make_shared<SeatInfo>();
    seat->gcKey = table.gcKey;
    seat->realSeatIndex = realSeat;
    seat->state = state;
    seat->userInfo = std::make_shared<UserInfo>(std::move(player));
    return seat;
}

// Whatever else shows the state of the seats.
void RefreshBarAndMenu(const GameTable& view) {
    if (MultiTableButton* button = view.GetMultiTableButton())
        button->RefreshMultiButton();
    TableMenuPopupBase::RefreshOpenMenu(view.GetGCKey());
}

// The ring is asked by display index and may have no such place, in which case only the record has
// changed.
void RefreshSeat(const GameTable& view, const SeatInfo& seat) {
    if (PlayerSeat* seatView = view.GetSeatRing()->GetPlayerSeat(seat.displaySeatIndex))
        seatView->Refresh();
}

// The bets follow the ring when it turns.
void ArrangeBets(const TableInfo& table, const GameTable& view) {
    if (const auto* holdem = dynamic_cast<const NHPLOGameTable*>(&view))
        holdem->GetChipsController()->ArrangeBettingChips(table);
}

// Null at an Open-face table.
NHPLOInputController* ActionPanel(const GameTable& view) {
    const auto* holdem = dynamic_cast<const NHPLOGameTable*>(&view);
    return holdem ? holdem->GetNHPLOInputController() : nullptr;
}

void ShowStoodUp(GameTable& view) {
    view.ShowSeatedButtons(false);
    view.GetTablePopupController()->ClosePopup(PopupType::Community);
    if (NHPLOInputController* panel = ActionPanel(view)) {
        // Without a seat the action row and the wait for the big blind would stay in sight: the row's answers would be
        // refused, and the box sends nothing for a player who has no seat.
        panel->EndTurn();
        panel->ShowComebackButton(false);
        panel->ShowWaitForBBButton(false, false);
    }
}

// Two players too near each other or on one IP address get a notice at the table itself; other
// codes go through the general error display.
void ReportRefusal(const GameTable& view, _e_gcs_err_t code) {
    const bool isNearby = code == _e_gcs_err_t::same_gps_existence;
    if (isNearby || code == _e_gcs_err_t::same_ip_existence)
        return view.GetTablePopupController()->ShowTableNoticePopup(
            view.GetGCKey(), Terms::Get(isNearby ? "clubgame_ingame_gps" : "clubgame_ingame_ip"), kRefusalNoticeTime,
            E_NOTICE_TYPE::Notice_Normal);
    GlobalFunction::ShowError(code, "Cmd_P_Seat_RES");
}

void TakeOwnSeat(const TableInfo& table, GameTable& view, const P_Seat_RES& info) {
    // The seated flag is added by hand, so the record counts as seated even if the state in the
    // answer does not include it yet.
    const auto seat = NewSeat(table, info._seatIdx, info._uint_curSeatState | SD_SITDOWN, OwnPlayer());
    seat->isMySeat = true;
    view.ShowSeatedButtons(true);
    view.AddSeat(seat);
    // Has to follow AddSeat, since taking a seat can turn the ring and the bets are drawn by
    // display index.
    ArrangeBets(table, view);
}

void ChangeOwnSeat(SeatInfo& seat, GameTable& view, const P_Seat_RES& info) {
    const bool isAdded = info._byte_isAddAction != 0;
    // The state is replaced first and the one change applied on top, so the result is right
    // whether or not the server's current state already includes it. A current state of seated and
    // sat out, with sit-out removed, leaves seated.
    seat.state = info._uint_curSeatState;
    if (isAdded)
        seat.AddState(info._uint_actSeatState);
    else
        seat.RemoveState(info._uint_actSeatState);

    NHPLOInputController* panel = ActionPanel(view);
    // Standing up changes the panel and the state here but leaves the record in place. Vacate
    // removes it when Cmd_P_Seat_INFO tells the same, and repeats ShowStoodUp.
    if (!isAdded && info._uint_actSeatState == SD_SITDOWN)
        ShowStoodUp(view);
    else if (panel && info._uint_actSeatState == SD_SITOUT)
        panel->SetSitout(isAdded);
    // At a Hold'em or Omaha table any state that ends closes the emoticons.
    if (panel && !isAdded)
        view.GetTablePopupController()->ClosePopup(PopupType::Community);
    RefreshSeat(view, seat);
}

void ChangeSeatState(SeatInfo& seat, GameTable& view, uint32_t state) {
    // Read before the state is overwritten: the panel is told only when sitting out has really
    // changed, not at each change of state.
    const bool wasSitout = seat.IsSitout();
    seat.state = state;
    // Sat out by the server, the player may get no answer of their own, and still needs the way back.
    if (NHPLOInputController* panel = ActionPanel(view); panel && seat.isMySeat && seat.IsSitout() != wasSitout)
        panel->SetSitout(seat.IsSitout());
    RefreshSeat(view, seat);
}

// The record is read after RemoveSeat, so the caller must keep hold of it for the whole call, as
// Cmd_P_Seat_INFO::Run does with its local. Bets are arranged again only when the player's own
// seat goes.
void Vacate(const TableInfo& table, GameTable& view, const SeatInfo& seat) {
    view.RemoveSeat(seat.displaySeatIndex);
    if (!seat.isMySeat)
        return;
    // The server also stands a player up unasked.
    ShowStoodUp(view);
    ArrangeBets(table, view);
}

} // namespace

void RegisterSeatRows(Veltrane_PacketProcess& rows) {
    // Only this answer takes the overlay away and is queued as Direct; the six rows below keep the
    // overlay. A new handler needs its row here as well.
    rows.Add(Cmd_P_Seat_RES::Run, OverlayRule::Hide, Queueing::Direct);
    rows.Add(Cmd_P_Seat_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Sit_Play_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Dealer_Seat_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Blind_Seat_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_DeadBlind_Seat_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Table_Data_INFO::Run, OverlayRule::Keep);
}

void Cmd_P_Seat_RES::Run(const P_Seat_RES& info, int64_t gcKey, Command*) {
    const auto [table, view] = FindOpenTable(gcKey);
    if (!view)
        return;
    // A refusal that is only logged is a refusal all the same: a seat that the server has not given is not taken.
    if (!IsSuccess(info._enum_errCd))
        return ReportRefusal(*view, info._enum_errCd);
    // Comes after the refusal, so a refused request is reported to the player whatever seat number
    // it carries.
    if (!CheckSeat(*table, info._seatIdx, "Cmd_P_Seat_RES"))
        return;

    // Sitting down is the one change that needs no record beforehand. Anything else needs one, and
    // is dropped if the seat has none.
    if (info._byte_isAddAction != 0 && info._uint_actSeatState == SD_SITDOWN)
        TakeOwnSeat(*table, *view, info);
    else if (const auto seat = table->GetSeatInfoByRealSeatIndex(info._seatIdx))
        ChangeOwnSeat(*seat, *view, info);
    RefreshBarAndMenu(*view);
}

void Cmd_P_Seat_INFO::Run(const P_Seat_INFO& info, int64_t gcKey, Command*) {
    const auto [table, view] = FindOpenTable(gcKey);
    if (!view || !CheckSeat(*table, info._byte_seatIdx, "Cmd_P_Seat_INFO"))
        return;

    const auto seat = table->GetSeatInfoByRealSeatIndex(info._byte_seatIdx);
    // Three cases: a change other than sitting replaces the state, sitting removed vacates the
    // seat, and sitting added fills it. The first two do nothing for a seat without a record.
    if (info._uint_actSeatState != SD_SITDOWN) {
        if (seat)
            ChangeSeatState(*seat, *view, info._uint_curSeatState);
    } else if (info._byte_isAddAction == 0) {
        if (seat)
            Vacate(*table, *view, *seat);
    } else if (!seat || !seat->isMySeat) {
        // A record already marked as the player's own is kept, since the one made here would lack
        // that mark. Another player's record in this seat is replaced.
        view->AddSeat(NewSeat(*table, info._byte_seatIdx, info._uint_curSeatState, UserInfo(info._userData)));
        view->GetUserTagInfo(info._userData.userNo);
    }
    // Counted after the seat has been filled or vacated, so a stand-by popup that is open shows
    // the new number.
    if (TablePopupController* popups = view->GetTablePopupController())
        if (auto* standBy = popups->GetPopup<TournamentStandByPopup>(PopupType::TournamentStandby))
            standBy->UpdateUserCount(table->GetPlayerCount());
    RefreshBarAndMenu(*view);
}

void Cmd_P_Sit_Play_INFO::Run(const P_Sit_Play_INFO& info, int64_t gcKey, Command*) {
    const auto [table, view] = FindOpenTable<NHPLOGameTable>(gcKey);
    if (!view || !CheckSeat(*table, info._seatIdx, "Cmd_P_Sit_Play_INFO"))
        return;
    // Only the record changes; nothing is redrawn here.
    if (const auto seat = table->GetSeatInfoByRealSeatIndex(info._seatIdx))
        seat->inPlay = info._isPlay;
}

void Cmd_P_Dealer_Seat_INFO::Run(const P_Dealer_Seat_INFO& info, int64_t gcKey, Command*) {
    const auto [table, view] = FindOpenTable(gcKey);
    if (!view || !CheckSeat(*table, info._byte_dealerSeatIdx, "Cmd_P_Dealer_Seat_INFO"))
        return;
    // Kept as the server's real seat number, whereas the blinds below are kept as display indexes.
    // With real seat 5 shown at place 2, the dealer is stored as 5 and a small blind as 2.
    table->dealerButtonSeatIndex = info._byte_dealerSeatIdx;
    view->RefreshDealerButton();
}

void Cmd_P_Blind_Seat_INFO::Run(const P_Blind_Seat_INFO& info, int64_t gcKey, Command*) {
    const auto [table, view] = FindOpenTable<NHPLOGameTable>(gcKey);
    if (!view || !CheckSeat(*table, info._byte_seatIdx, "Cmd_P_Blind_Seat_INFO"))
        return;
    // The record is needed for its display index, so a blind for a seat without one is dropped.
    const auto seat = table->GetSeatInfoByRealSeatIndex(info._byte_seatIdx);
    if (!seat)
        return;
    switch (info._byte_blindType) {
    case _e_blind_type::SMALL:
        table->smallBlindSeatIndex = seat->displaySeatIndex;
        seat->selectFlag = CO_BTN_SMALL;
        break;
    case _e_blind_type::BIG:
        table->bigBlindSeatIndex = seat->displaySeatIndex;
        seat->selectFlag = CO_BTN_BIG;
        break;
    case _e_blind_type::POST:
        // A list, because several players can post in one hand, while the small and big blind each
        // have a single field that the next message overwrites.
        table->postSeatIndexList.push_back(seat->displaySeatIndex);
        seat->selectFlag = CO_BTN_POST;
        break;
    default: break;
    }
}

// Leaves a line in the log and changes neither the record nor the view.
void Cmd_P_DeadBlind_Seat_INFO::Run(const P_DeadBlind_Seat_INFO& info, int64_t gcKey, Command*) {
    const auto [table, view] = FindOpenTable<NHPLOGameTable>(gcKey);
    if (!view || !CheckSeat(*table, info._byte_seatIdx, "Cmd_P_DeadBlind_Seat_INFO"))
        return;
    JQDebug::Log("Cmd_P_DeadBlind_Seat_INFO", "GC Key [{0}] / Seat [{1}] / Kind [{2}]", gcKey, int{info._byte_seatIdx},
                 static_cast<int>(info._byte_deadBlindSeatTy));
}
