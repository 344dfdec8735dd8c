#include "tournament/table/TournamentTableCommands.h"

#include "boot/AccountManager.h"
#include "boot/device/TrackingManager.h"
#include "club/core/ClubManager.h"
#include "engine/Clock.h"
#include "engine/services/Terms.h"
#include "framework/ErrorMessages.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/text/TimeText.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/EnumName.h"
#include "protocol/table/PlayMessages.h"
#include "protocol/tournament/TournamentTableMessages.h"
#include "table/actions/popups/TablePopup.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/playback/NHPLOResultFXController.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/seats/PlayerSeat.h"
#include "table/core/seats/SeatRing.h"
#include "table/core/tournament/TounamentRankingButton.h"
#include "table/core/view/NHPLOGameTable.h"
#include "table/core/view/TableLookup.h"
#include "tournament/TournamentManager.h"
#include "tournament/table/popups/TournamentHandForHandPopup.h"

namespace {

constexpr double kMoveWaitSeconds = 20;
constexpr double kNoticeSeconds = 3;
constexpr double kStartNoticeSeconds = 3.5;

// What a command needs of its table, from least to most. A command whose table lacks it does nothing.
enum class Needs { Record, View, Popups };

struct TourTable {
    std::shared_ptr<TableInfo> table;
    NHPLOGameTable* view = nullptr;
    TablePopupController* popups = nullptr;
};

// The one gate of every tournament command at a table: a line in the log, then the table's record and, where the
// command needs them, its Hold'em or Omaha view (a checked cast: an Open-face view is not one) and its popup host.
std::optional<TourTable> Gate(const char* command, int64_t gcKey, Needs needs) {
    JQDebug::Log(command, "GC Key [{0}]", gcKey);
    TourTable found;
    found.table = TableInfoManager::Instance().GetTableInfoByGCKey(gcKey);
    if (!found.table)
        return std::nullopt;
    if (needs == Needs::Record)
        return found;
    found.view = FindOpenTable<NHPLOGameTable>(gcKey).view;
    if (!found.view)
        return std::nullopt;
    found.popups = found.view->GetTablePopupController();
    if (needs == Needs::Popups && !found.popups)
        return std::nullopt;
    return found;
}

// The club-chip balance of the table's club, asked for outside clubs too. A table window asks through the lobby,
// which follows the club's answer with the club's whole balance: for club 0 that is a request the server refuses,
// so none goes from there.
void RefreshClubChips(int32_t clubNumber) {
    if (const DesktopLink* desktop = DesktopLink::Current(); desktop && desktop->IsTableProcess() && clubNumber == 0)
        return;
    NetworkManager::Instance().lcs_club_P_Club_Get_Balance_UserChip_REQ(clubNumber);
}

// A seat's stack after a rebuy or an add-on, with the "+ chips" effect.
void AddSeatChips(const TourTable& at, int realSeat, int64_t stack, int64_t added) {
    const auto seat = at.table->GetSeatInfoByRealSeatIndex(realSeat);
    if (!seat || !seat->userInfo)
        return;
    seat->userInfo->SetChip(stack);
    if (PlayerSeat* seatView = at.view->GetSeatRing()->GetPlayerSeat(seat->displaySeatIndex)) {
        seatView->Refresh();
        seatView->DisplayRebuyEffect(true, added);
    }
}

void ShowRebuyRefusal(const TourTable& at) {
    at.popups->ShowNoticeMessage(Terms::Get("rebuy_cancel_msg"), kNoticeSeconds, NoticeMessageType::Simple);
}

// --- The tournament's course

void State(const P_TGM_State_Info& info, int64_t gcKey, Command*) {
    if (const auto at = Gate("Cmd_P_TGM_State_Info", gcKey, Needs::Record))
        at->table->tourState = info.state;
}

void TourData(const P_TGM_Tour_Data_Info& info, int64_t gcKey, Command*) {
    const auto at = Gate("Cmd_P_TGM_Tour_Data_INFO", gcKey, Needs::Record);
    if (!at)
        return;
    at->table->buyin = info.buyin;
    at->table->prizeGuarantee = info.prize_guarantee;
    if (DesktopLink* desktop = DesktopLink::Current())
        desktop->RefreshTableTitle();
}

void GameStart(const P_TGM_GameStart_NOTI& info, int64_t gcKey, Command*) {
    const auto record = Gate("Cmd_P_TGM_GameStart_NOTI", gcKey, Needs::Record);
    if (!record)
        return;
    // Marked started on any start notice, a countdown too: the table's menu and info line follow the tournament
    // from its announcement.
    record->table->tournamentStart = true;
    const auto at = Gate("Cmd_P_TGM_GameStart_NOTI", gcKey, Needs::Popups);
    if (!at)
        return;
    at->popups->ClosePopup(PopupType::TournamentStartNotice);
    const bool countsDown = !info.isStart || info._remain_secs >= 1;
    if (at->table->tourType == _e_tour_type::mtt_game && countsDown)
        at->popups->ShowTournamentStartNoticePopup(gcKey, info._remain_secs);
    else
        at->popups->ShowTableNoticePopup(gcKey, {}, kStartNoticeSeconds, E_NOTICE_TYPE::Notice_GameStart);
}

void Notice(const P_TGM_Notice_NOTI& info, int64_t gcKey, Command*) {
    const auto at = Gate("Cmd_P_TGM_Notice_NOTI", gcKey, Needs::Popups);
    if (!at)
        return;
    TableInfo& table = *at->table;
    using enum e_notice_type;
    switch (info._code) {
    case game_start:
        table.tournamentStart = true;
        table.tounamentStartTime = GlobalFunction::GetCurrentTime();
        break;
    case HFH_start:
    case pause_invoke_start: at->popups->ShowTournamentHandForHandPopup(gcKey); break;
    case HFH_end:
    case pause_invoke_end:
        if (auto* banner = at->popups->GetPopup<TournamentHandForHandPopup>(PopupType::TournamentHandForHand))
            banner->HidePopup();
        break;
    case table_move:
    case final_table_shuffle: {
        PopupManager::Instance().ShowLoadingUIWaitingForResponse(kMoveWaitSeconds, true);
        // The view stays: the table that the player is moved to arrives on the same slot and takes it over.
        if (info._code == table_move)
            TableInfoManager::Instance().RemoveTableInfoByGCKey(gcKey);
        if (NHPLOResultFXController* sequencer = at->view->GetNHPLOResultFXController()) {
            sequencer->Push(info);
            sequencer->SetFXState(FXState::FinalTableShuffleSeat, gcKey, false);
        }
        break;
    }
    case Rebuy_end:
        // The period is over: the kept offer goes too, or the next hand would bring its button back.
        table.useRebuy = false;
        if (table.rebuyCmd)
            table.rebuyCmd->isOn = false;
        at->view->ShowRebuyButton(false);
        at->popups->ClosePopup(PopupType::TournamentRebuy);
        break;
    case game_end:
        at->view->ProcessTournamentEnd(table);
        if (table.buyin != 0)
            TrackingManager::Instance().Tracking_Tournament_play3();
        else
            TrackingManager::Instance().Tracking_Freeroll_play3();
        break;
    case in_the_money:
        if (!table.IsMyPlayerInTable() || table.tournamentMyPlayEnd)
            break;
        TournamentManager::Instance().AddInTheMoneyList(info._tournament_id);
        if (info.param1 == 0)
            if (TounamentRankingButton* button = at->view->GetTounamentButton())
                button->PlayMoneyInFX();
        break;
    default: break;
    }
}

void Level(const P_TGM_Level_NOTI& info, int64_t gcKey, Command*) {
    const auto at = Gate("Cmd_P_TGM_Level_NOTI", gcKey, Needs::View);
    if (!at)
        return;
    TableInfo& table = *at->table;
    const auto& level = info._levelInfo;
    table.breakTime = false;
    table.currentLevel = level._curLevel;
    table.currentBlindsTime = level._curInterval;
    table.blindsTime = level.curBlindInterval;
    table.tournamentBlindCountingStartTime = GlobalFunction::GetCurrentTime();
    table.smallBlind = level._curSB;
    table.bigBlind = level._curBB;
    table.ante = level._curAnte;
    table.nextLevel = level._nextLevel;
    table.nextBlindsTime = level._nextInterval;
    table.nextSmallBlind = level._nextSB;
    table.nextBigBlind = level._nextBB;
    table.nextAnte = level._nextAnte;
    table.isNextBreakTime = level.nextIsBreakTime;
    at->view->DisplayInfo(table);
    if (DesktopLink* desktop = DesktopLink::Current())
        desktop->RefreshTableTitle();
}

// A break called during a hand is shown when the hand has ended.
void BreakTime(const P_TGM_BreakTime_NOTI& info, int64_t gcKey, Command*) {
    const auto at = Gate("Cmd_P_TGM_BreakTime_NOTI", gcKey, Needs::View);
    if (!at)
        return;
    TableInfo& table = *at->table;
    at->view->ShowRebuyButton(false);
    table.isNextBreakTime = false;
    table.breakTime = true;
    table.breakStartTime = Clock::Time();
    table.breakTimeSeconds = info._info.breakTime;
    if (table.IsHandPlaying())
        return;
    at->view->DisplayInfo(table);
    at->view->ShowBreakTimePopup(table.breakStartTime, table.breakTimeSeconds);
}

void Players(const P_TGM_Player_Info& info, int64_t gcKey, Command*) {
    const auto at = Gate("Cmd_P_TGM_Player_Info", gcKey, Needs::View);
    if (!at)
        return;
    at->table->tournamentRemainingPlayers = info.remain_players;
    at->table->tournamentTotalEntry = info.reg_players;
    at->view->UpdateTounamentRanking(*at->table);
}

void Rank(const P_TGM_Rank_INFO& info, int64_t gcKey, Command*) {
    const auto at = Gate("Cmd_P_TGM_Rank_INFO", gcKey, Needs::View);
    if (!at)
        return;
    at->table->tournamentRank = info.rank;
    at->view->UpdateTounamentRanking(*at->table);
}

void FinalTable(const P_TGM_Enter_Final_Table_INFO& info, int64_t gcKey, Command*) {
    const auto at = Gate("Cmd_P_TGM_Enter_Final_Table_INFO", gcKey, Needs::View);
    NHPLOResultFXController* sequencer = at ? at->view->GetNHPLOResultFXController() : nullptr;
    if (!sequencer)
        return;
    sequencer->Push(info);
    sequencer->SetFXState(FXState::FinalTableNotice, gcKey, false);
}

// The player's own tournament is over for this entry. The table stays, for watching.
void Reward(const P_TGM_Reward_NOTI& info, int64_t gcKey, Command*) {
    const auto at = Gate("Cmd_P_TGM_Reward_NOTI", gcKey, Needs::Popups);
    if (!at)
        return;
    TableInfo& table = *at->table;
    const auto mine = table.GetMySeatInfo();
    if (!mine || !mine->userInfo)
        return;
    TournamentManager::Instance().UpdateRegistList(table.tournamentIndex, info.entry_no, info.re_entry_cnt, true);
    TableCommonFuction::RefreshGoldBalances();
    RefreshClubChips(table.clubNumber);
    table.tournamentMyPlayEnd = true;
    if (info.rank != 0)
        at->popups->ShowTournamentPrizePopup(gcKey, AccountManager::Instance().userNumber, info);
    else
        at->popups->ShowTournamentFinishPopup(gcKey, info);
    at->view->ProcessTournamentMyPlayEnd();
    at->view->UpdateTounamentRanking(table);
}

// --- Rebuys and the add-on

void RebuyOffer(const P_TGM_Rebuy_CMD& info, int64_t gcKey, Command*) {
    const auto at = Gate("Cmd_P_TGM_Rebuy_CMD", gcKey, Needs::View);
    if (!at)
        return;
    if (!info.isOn)
        at->view->ShowRebuyButton(false);
    using enum _e_mtt_rebuy_type;
    if (info.rebuy_ty == end_rebuy_single || info.rebuy_ty == end_rebuy_double) {
        if (at->popups)
            at->popups->ShowTournamentRebuyPopup(gcKey, info);
        return;
    }
    // Kept for the table, which shows the button when play allows it.
    at->table->useRebuy = info.isOn;
    at->table->rebuyCmd = info;
}

void RebuyAnswer(const P_TGM_Rebuy_RES& info, int64_t gcKey, Command*) {
    const auto at = Gate("Cmd_P_TGM_Rebuy_RES", gcKey, Needs::Popups);
    if (!at)
        return;
    // The chips, when there are any, come with the table's rebuy message; only a stack over the limit is told here.
    if (info.errCd == _e_gcs_err_t::rebuy_overflow_chip)
        ShowRebuyRefusal(*at);
}

// A refused rebuy changes nothing: applied, it would play the seat's "+ chips" for a rebuy that did not happen, and
// write over the stack.
void RebuyAtSeat(const P_TGM_Rebuy_INFO& info, int64_t gcKey, Command*) {
    const auto at = Gate("Cmd_P_TGM_Rebuy_INFO", gcKey, Needs::Popups);
    if (!at)
        return;
    if (info.errCd == _e_gcs_err_t::rebuy_overflow_chip)
        return ShowRebuyRefusal(*at);
    if (!IsSuccess(info.errCd))
        return;
    const auto seat = at->table->GetSeatInfoByRealSeatIndex(info.seatIdx);
    if (!seat)
        return;
    if (seat->isMySeat)
        TableCommonFuction::RefreshGoldBalances();
    AddSeatChips(*at, info.seatIdx, info.user_chip, info.add_chip);
}

void AddOnOffer(const P_TGM_Addon_CMD& info, int64_t gcKey, Command*) {
    const auto at = Gate("Cmd_P_TGM_Addon_CMD", gcKey, Needs::View);
    if (!at)
        return;
    at->table->useAddOn = info._use;
    at->table->addOnType = info._type;
    at->view->ProcessTourneyAddonButton(*at->table);
}

void AddOnTerms(const P_TGM_AddonCheck_RES& info, int64_t gcKey, Command*) {
    if (const auto at = Gate("Cmd_P_TGM_AddonCheck_RES", gcKey, Needs::Popups))
        at->popups->ShowTournamentAddOnPopup(gcKey, info);
}

void AddOnAnswer(const P_TGM_Addon_RES& info, int64_t gcKey, Command*) {
    JQDebug::Log("Cmd_P_TGM_Addon_RES", "GC Key [{0}] / {1}", gcKey, ErrorName(info._errCd));
    if (GlobalFunction::ShowError(info._errCd, "Cmd_P_TGM_Addon_RES"))
        return;
    const auto at = Gate("Cmd_P_TGM_Addon_RES", gcKey, Needs::Record);
    if (!at)
        return;
    at->table->useAddOn = false;
    at->table->addOnType = _e_mtt_addon_type::no;
    if (info.club_no != 0) {
        if (!ClubManager::Instance().GetClub(info.club_no))
            return;
        RefreshClubChips(at->table->clubNumber);
    } else {
        TableCommonFuction::RefreshGoldBalances();
    }
    if (NHPLOGameTable* view = FindOpenTable<NHPLOGameTable>(gcKey).view)
        view->ShowAddOnButton(false);
}

void AddOnAtSeat(const P_TGM_Addon_INFO& info, int64_t gcKey, Command*) {
    const auto at = Gate("Cmd_P_TGM_Addon_INFO", gcKey, Needs::View);
    if (!at)
        return;
    const auto seat = at->table->GetSeatInfoByRealSeatIndex(info.seatIdx);
    if (!seat || !seat->userInfo)
        return;
    AddSeatChips(*at, info.seatIdx, info.user_chip, info.change_chip);
    if (seat->isMySeat)
        at->view->ShowRebuyButton(true);
}

// --- Registering at a sit-and-go's table

void RegistrationOffer(const P_Registration_CMD& info, int64_t gcKey, Command*) {
    const auto at = Gate("Cmd_P_Registration_CMD", gcKey, Needs::Popups);
    if (!at)
        return;
    at->view->ShowSNGRegisterButton(info.show_btn);
    at->table->buyin = info.buyin;
    at->table->fee = info.fee;
    at->table->doublebuyin = info.d_buyin_yn;
    at->table->startChips = info.start_chip;
}

void RegistrationAnswer(const P_Registration_RES& info, int64_t gcKey, Command*) {
    const auto at = Gate("Cmd_P_Registration_RES", gcKey, Needs::Popups);
    if (!at)
        return;
    using enum _e_gcs_err_t;
    if (info.errCd == same_gps_existence || info.errCd == same_ip_existence) {
        const char* term = info.errCd == same_gps_existence ? "clubgame_ingame_gps" : "clubgame_ingame_ip";
        return at->popups->ShowTableNoticePopup(gcKey, Terms::Get(term), kNoticeSeconds, E_NOTICE_TYPE::Notice_Normal);
    }
    // The codes that pass the check but are only logged register nothing here.
    if (GlobalFunction::ShowError(info.errCd, "Cmd_P_Registration_RES") || info.errCd != no_error)
        return;
    if (info.isClubAuthBuyin)
        at->popups->ShowNoticeMessage(Terms::Get("clubgame_ingame_host_request"), kNoticeSeconds,
                                      NoticeMessageType::Simple);
    // A buy-in that the club's host must approve waits for that.
    TournamentManager::Instance().AddRegistList(info.tour_no, info.table_no, info.isClubAuthBuyin ? 1 : 0, 0, 0);
    if (info.currency == _e_currency::gold)
        AccountManager::Instance().AddChangeCurrency(_e_currency::gold, info.changeCurreny);
}

} // namespace

void RegisterTournamentTableRows(Veltrane_PacketProcess& rows) {
    using enum OverlayRule;
    rows.Add(State, Keep);
    rows.Add(TourData, Keep);
    rows.Add(GameStart, Keep);
    rows.Add(Notice, Keep);
    rows.Add(Level, Keep);
    rows.Add(BreakTime, Keep);
    rows.Add(Players, Keep);
    rows.Add(Rank, Keep);
    rows.Add(FinalTable, Keep);
    rows.Add(Reward, Keep);
    rows.Add(RebuyOffer, Keep);
    rows.Add(RebuyAnswer, Hide);
    rows.Add(RebuyAtSeat, Keep);
    rows.Add(AddOnOffer, Keep);
    rows.Add(AddOnTerms, Hide);
    rows.Add(AddOnAnswer, Hide);
    rows.Add(AddOnAtSeat, Keep);
    rows.Add(RegistrationOffer, Keep);
    rows.Add(RegistrationAnswer, Hide);
}
