/*
 * Shows a tournament's figures, clocks and tabs at one of its tables. ShowPopup reads the keys,
 * opens the subscription and asks for the information; the full answer goes to UpdateInfo, which
 * keeps the times and starts the clock, and later changes go straight to Refresh. Refresh hands
 * the table's blinds to TournamentBlindsInfoPanel, which runs a faster clock of its own between
 * updates. Both classes look the table up by its key each time instead of holding it, and do
 * nothing once it is gone.
 */
#include "tournament/info/ingame/TournamentInfoInGamePopup.h"

#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/JQVariant.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "framework/text/TimeText.h"
#include "net/NetworkManager.h"
#include "table/core/records/TableInfoManager.h"
#include "tournament/TournamentManager.h"
#include "tournament/info/ingame/TournamentInGameTabs.h"

REGISTER_BEHAVIOUR(TournamentBlindsInfoPanel);
REGISTER_BEHAVIOUR(TournamentInfoInGamePopup);

namespace {

using Tab = TournamentInfoInGamePopup::E_PANEL_TYPE;

constexpr int64_t kHourMs = 3600 * 1000;
constexpr int64_t kMinuteMs = 60 * 1000;

std::shared_ptr<TableInfo> TableOf(int64_t gcKey) {
    TableInfoManager& tables = TableInfoManager::Instance();
    return tables.IsExistTableInfoByGCKey(gcKey) ? tables.GetTableInfoByGCKey(gcKey) : nullptr;
}

// Negative values are raised to zero, so a late clock does not count below 00:00.
QString MinutesAndSeconds(int64_t seconds) {
    return GlobalFunction::GetTimeStringSecond(std::max<int64_t>(seconds, 0), false);
}

// Zero reads as a dash, for the buy-in, rebuy and add-on counts.
QString Count(int32_t value) {
    return value == 0 ? QString("-") : GlobalFunction::GroupDigits(value);
}

QString Blinds(int64_t small, int64_t big) {
    return GlobalFunction::GetChipsUnit(small) + " / " + GlobalFunction::GetChipsUnit(big);
}

} // namespace

// --- The level and its clocks ---

// Both clocks count the whole seconds left from the milliseconds of now, so that they read no second high.
int64_t TournamentBlindsInfoPanel::BreakSecondsLeft(QTime now, int32_t breakMinute, int32_t breakMinutes) {
    const int64_t ms = now.msecsSinceStartOfDay();
    // For a break at minute 55 lasting 10 minutes, at 14:02:30: the first guess, 14:55, lies
    // ahead, so the start becomes 13:55, the end 14:05, and 150 seconds are left. Just after
    // midnight the start turns negative and the sum still holds.
    int64_t start = ms / kHourMs * kHourMs + int64_t(breakMinute) * kMinuteMs;
    // The break that is running began at the latest :breakMinute that is not after now, maybe in the hour before: a
    // break that runs over the hour would otherwise read an hour more at its end.
    if (start > ms)
        start -= kHourMs;
    // A break that outlasts its planned minutes stays at zero.
    return std::max<int64_t>(0, (start + int64_t(breakMinutes) * kMinuteMs - ms) / 1000);
}

int64_t TournamentBlindsInfoPanel::SecondsToNextBreak(QTime now, int32_t breakMinute) {
    const int64_t ms = now.msecsSinceStartOfDay();
    // At 14:58:20 with minute 55, this hour's break has passed, so the next is 15:55 and 3400
    // seconds are left. Exactly at the break's first millisecond the result is 0, not a full hour.
    int64_t next = ms / kHourMs * kHourMs + int64_t(breakMinute) * kMinuteMs;
    if (next < ms)
        next += kHourMs;
    return (next - ms) / 1000;
}

void TournamentBlindsInfoPanel::Set(int64_t gcKey, int32_t level, int64_t remainTime, int64_t smallBlind,
                                    int64_t bigBlind, int64_t ante, int64_t nextSmallBlind, int64_t nextBigBlind,
                                    int64_t nextAnte, int32_t breakMinute, int32_t breakMinutes) {
    // Kept even if the table is not found below, since ShowTimes works from these members on every
    // tick.
    _gcKey = gcKey;
    _remainTime = remainTime;
    _breaktime = breakMinute;
    _breakinterval = breakMinutes;
    const std::shared_ptr<TableInfo> table = TableOf(gcKey);
    if (!table)
        return;
    // A break takes the place of the level's number, and level 0 leaves the label blank.
    if (table->breakTime)
        _textLevel.SetTerm("mtt_break");
    else if (level == 0)
        _textLevel.SetText({});
    else
        _textLevel.SetTerm("clubgame_level", level);
    _textCurrentBlinds.SetText(Blinds(smallBlind, bigBlind));
    _textCurrentAnte.SetText(Terms::Get("mtt_blinds_ante") + " : " + GlobalFunction::GetChipsUnit(ante));
    _textNextBlinds.SetText(Blinds(nextSmallBlind, nextBigBlind));
    _textNextAnte.SetText(Terms::Get("mtt_blinds_ante") + " : " + GlobalFunction::GetChipsUnit(nextAnte));
    // Judged anew on every update, and only a level whose next one changes nothing is the last: kept once set, or
    // taken from the small blind alone, the clock would read "--:--" for good after a step that raises only the ante.
    _isLastBlind = smallBlind == nextSmallBlind && bigBlind == nextBigBlind && ante == nextAnte;
    ShowTimes();
    // One routine serves all updates: it reads the members anew at each tick, so a further Set
    // needs no restart. It does start again if ShowTimes had stopped it.
    if (!_refresh.IsRunning())
        _refresh = StartRoutine(Refresh());
}

Routine TournamentBlindsInfoPanel::Refresh() {
    // Set has just drawn the times, so the first wait comes before the first redraw.
    co_await Seconds(0.05);
    while (true) {
        ShowTimes();
        co_await Seconds(0.05);
    }
}

// The cases are tried in order: tournament over, no usable start or last level, break, running
// level. The first that fits decides what the clock reads.
void TournamentBlindsInfoPanel::ShowTimes() {
    const std::shared_ptr<TableInfo> table = TableOf(_gcKey);
    if (!table)
        return;
    if (table->tournamentEnd) {
        _textLeftTime.SetTerm("common_end");
        _refresh.Stop();
        return;
    }
    const QDateTime now = GlobalFunction::GetCurrentTime();
    const QDateTime counted = table->tournamentBlindCountingStartTime;
    // An unset start time becomes -1 and so falls in with a start that still lies ahead: neither
    // can be counted from.
    const int64_t elapsedMs = counted.isValid() ? counted.msecsTo(now) : -1;
    if (elapsedMs < 0 || _isLastBlind) {
        _textLeftTime.SetText("--:--");
        return;
    }
    if (table->breakTime) {
        // A break can begin between two calls of Set, so the label is changed here too; the
        // level's number returns with the next Set.
        _textLevel.SetTerm("mtt_break");
        // Without a break minute nothing says when the break ends.
        _textLeftTime.SetText(_breaktime < 0
                                  ? QString("--:--")
                                  : MinutesAndSeconds(BreakSecondsLeft(now.time(), _breaktime, _breakinterval)));
        _textBreakTime.SetText({});
        return;
    }
    // With 600 seconds at the start and 125400 ms gone, the division gives 125 and the clock shows
    // 475 seconds, 07:55. Below one second it stays at 00:00 until an update brings the next
    // level.
    const int64_t left = _remainTime - elapsedMs / 1000;
    _textLeftTime.SetText(left < 1 ? QString("00:00") : MinutesAndSeconds(left));
    if (_breaktime < 0)
        _textBreakTime.SetText({});
    else
        _textBreakTime.SetText("(" + Terms::Get("mtt_break_in") + " : " +
                               MinutesAndSeconds(SecondsToNextBreak(now.time(), _breaktime)) + ")");
}

// --- The popup ---

void TournamentInfoInGamePopup::Awake() {
    _buttonClose.OnClick(this, [this] { ClosePopup(); });
    _tabs.OnChanged(this, [this](int index) {
        // The index is checked before it is taken as a Tab, and the tab already shown is ignored,
        // without a click sound.
        if (index < 0 || index >= int(Tab::MAX) || Tab(index) == _panelType)
            return;
        UIUtil::PlayClick();
        ShowPanel(Tab(index));
    });
}

// It shows at once, without the page's slide.
bool TournamentInfoInGamePopup::ShowPopup() {
    ShowAtOnce();
    const JQVariant& bag = GetParam();
    if (bag.Count() == 0) {
        JQDebug::LogErr("TournamentInfoInGamePopup", "ShowPopup - _vParam is null");
        return false;
    }
    _gcKey = bag.Get<int64_t>("gcKey", -1);
    _tournamentIndex = bag.Get<int32_t>("TournamentIndex", -1);
    const std::shared_ptr<TableInfo> table = TableOf(_gcKey);
    // The table gives the club number here and the blinds later, so without it the popup has
    // nothing to work with.
    if (!table)
        return false;
    _clubNumber = table->clubNumber;
    const auto* registration = TournamentManager::Instance().GetRegistInfo(_tournamentIndex);
    // Entry number 0 goes with the request when the player has no registration for this
    // tournament.
    _entryNo = registration ? registration->last_entry_no : 0;

    // Copied for the end request, which must name the tournament subscribed to even if the member
    // has changed by then.
    const int32_t number = _tournamentIndex;
    _subscription.Begin([number](NetworkManager& network) { network.lcs_tgm_P_MTT_InGame_Info_End_REQ(number); });
    SignalManager::Connect(stringSignalGetTournamentDetailInGameUpdate, this,
                           &TournamentInfoInGamePopup::slot_OnUpdateList);
    // This delayed call is not stopped by OnDisable; SendInfoReq checks the subscription instead,
    // so a popup closed in the meantime sends nothing.
    After(0.01, [this] { SendInfoReq(); });
    _panelType = Tab::Unknown;
    // Comes after the keys are set, because the tab it activates reads the tournament and the
    // table key from this popup.
    ShowPanel(Tab::Ranking);
    return true;
}

void TournamentInfoInGamePopup::OnDisable() {
    _subscription.End();
    SignalManager::Disconnect(stringSignalGetTournamentDetailInGameUpdate, this,
                              &TournamentInfoInGamePopup::slot_OnUpdateList);
    _clock.Stop();
}

void TournamentInfoInGamePopup::SendInfoReq() {
    if (_subscription.IsRunning())
        NetworkManager::Instance().lcs_tgm_P_MTT_InGame_Info_REQ(_tournamentIndex, _entryNo, _clubNumber != 0);
}

void TournamentInfoInGamePopup::ShowPanel(Tab panel) {
    // Switching the panels is also what starts and stops their streams, through each tab's
    // OnEnable and OnDisable. The order of _goPanel, of the tab buttons and of the enum must
    // therefore agree.
    for (size_t index = 0; index < _goPanel.size(); ++index)
        _goPanel[index].SetActive(int(index) == int(panel));
    // Set before Select: should Select report a change, the handler in Awake finds the same tab
    // and returns instead of calling back into here.
    _panelType = panel;
    _tabs.Select(int(panel));
}

void TournamentInfoInGamePopup::slot_OnUpdateList(const JQVariant& bag) {
    // The signal is shared by every table's information: another tournament's news has no place here.
    if (bag.Holds<P_MTT_InGame_Info_RES>("info_res")) {
        // The answer carries both the fixed details and the figures, a change just the figures;
        // that is why the two take different methods.
        const auto* answer = bag.GetObject<P_MTT_InGame_Info_RES>("info_res");
        if (answer->tour_no == _tournamentIndex)
            UpdateInfo(*answer);
    } else if (bag.Holds<P_MTT_InGame_Change_INFO>("change_Info")) {
        const auto* change = bag.GetObject<P_MTT_InGame_Change_INFO>("change_Info");
        if (change->tour_no == _tournamentIndex)
            Refresh(change->InGame_Detail_update_Info);
    }
}

void TournamentInfoInGamePopup::UpdateInfo(const P_MTT_InGame_Info_RES& info) {
    if (!TableOf(_gcKey))
        return;
    const P_MTT_InGame_Detail_Data& detail = info.InGame_Detail_Info;
    _state = info.InGame_Detail_update_Info.state;
    _breakTime = detail.break_time_start_minute;
    _breakInterval = detail.break_time_interval_minute;
    _startTime = detail.time_start;
    // Both none and end count as closed, and then _lrTime is left alone because ShowClocks does
    // not read it.
    _isLr = detail.lr_type != _e_lr_state::none && detail.lr_type != _e_lr_state::end;
    if (_isLr)
        _lrTime = _startTime + detail.lr_time;
    _textTitle.SetText(QString::number(_tournamentIndex) + " - " + detail.name);
    ShowClocks();
    // A second answer must not leave two clocks running, so the old one is stopped first.
    _clock.Stop();
    _clock = StartRoutine(Clock());
    // Last, because it passes the break times stored above on to the blinds panel.
    Refresh(info.InGame_Detail_update_Info);
}

Routine TournamentInfoInGamePopup::Clock() {
    co_await Seconds(0.1);
    while (true) {
        ShowClocks();
        co_await Seconds(0.2);
    }
}

void TournamentInfoInGamePopup::ShowClocks() {
    _textPlayTime.SetText("(" + Terms::Get("mtt_info_time2") + " " +
                          GlobalFunction::GetTimeStringHour(GlobalFunction::SecondsSince(_startTime)) + ")");
    // Outside play the second label is blank, whatever _isLr says.
    if (_state != _e_state::play) {
        _textLRTime.SetText({});
        return;
    }
    // Open until its very end: the last fraction of a second reads 00:00:00.
    if (_isLr && GlobalFunction::GetCurrentUTCTime() < QDateTime::fromSecsSinceEpoch(_lrTime)) {
        // Total hours, so that a window of more than a day does not read as one of a few hours.
        _textLRTime.SetText("(" + Terms::Get("mtt_info_time6") + " " +
                            GlobalFunction::GetTimeStringHour(GlobalFunction::SecondsUntil(_lrTime)) + ")");
        return;
    }
    // Once the time has run out the flag stays down, and later ticks skip the comparison until
    // another full answer sets it anew.
    _isLr = false;
    _textLRTime.SetText("(" + Terms::Get("mtt_info_time5") + ")");
}

// The figures sit with the ranking: while another tab is shown an update is not applied.
void TournamentInfoInGamePopup::Refresh(const P_MTT_InGame_Detail_Update_Data& update) {
    // The tabs are searched for among the children on each update; if no ranking tab is active,
    // the whole update is dropped, the blinds included.
    const std::vector<TournamentPopupRankingTap*> ranking = Root().GetBehavioursInChildren<TournamentPopupRankingTap>();
    if (std::ranges::none_of(ranking, [](const TournamentPopupRankingTap* tab) { return tab->IsShow(); }))
        return;
    const std::shared_ptr<TableInfo> table = TableOf(_gcKey);
    if (!table)
        return;
    // The server's position is drawn first; the ranking tab calls the same method with its own
    // result when it finds the player's row, and the later call stands.
    RefreshRank(update.my_position);
    // Level, blinds and antes come from the table's own record, not from the update; the popup
    // adds just the break minute and length.
    _blindsInfoPanel->Set(_gcKey, table->currentLevel, table->blindsTime, table->smallBlind, table->bigBlind,
                          table->ante, table->nextSmallBlind, table->nextBigBlind, table->nextAnte, _breakTime,
                          _breakInterval);
    _textEntries.SetText(GlobalFunction::GroupDigits(update.remain_user_cnt) + " / " +
                         GlobalFunction::GroupDigits(update.join_user_cnt));
    _textAverageStack.SetText(GlobalFunction::GroupDigits(update.avgerage));
    _textLargestStack.SetText(GlobalFunction::GroupDigits(update.largest));
    _textSmallestStack.SetText(GlobalFunction::GroupDigits(update.smallest));
    _textTotalBuyIns.SetText(Count(update.total_buyin_cnt));
    _textRebuys.SetText(Count(update.rebuy_cnt));
    _textAddons.SetText(Count(update.add_on_cnt));
}

void TournamentInfoInGamePopup::RefreshRank(int32_t rank) {
    // Ranks start at 1, so 0 and the -1 for an unknown rank both read as a dash.
    _textMyPosition.SetText(rank < 1 ? QString("-") : GlobalFunction::GroupDigits(rank));
}
