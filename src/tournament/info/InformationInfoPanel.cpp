/*
 * Shows one tournament's details and keeps its clock running between the server's messages.
 * OnEnable takes the tournament from the popup, begins the stream, connects the slot and asks for
 * the details; OnDisable undoes this. A full answer goes through UpdateInfo, which writes the
 * fixed part and then hands the changing part to UpdateChangeInfo; a change message goes to
 * UpdateChangeInfo directly. Both thus end in SetRemainTime, which restarts the CountDown routine.
 * The routine and the text methods work from the stored state and times, not from the message.
 */
#include "tournament/info/InformationInfoPanel.h"

#include "boot/DataManager.h"
#include "engine/services/Terms.h"
#include "framework/JQVariant.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "framework/text/TimeText.h"
#include "net/NetworkManager.h"
#include "tournament/info/MttGameInfo.h"
#include "tournament/info/MttStructure.h"
#include "tournament/info/TournamentInformationPopup.h"

REGISTER_BEHAVIOUR(Information_InfoPanel);

namespace {

using MoneyType = DataManager::MoneyType;

constexpr auto kColorStart = "#FFFFFF";
constexpr auto kColorLr = "#FF1A65";
constexpr auto kColorRunning = "#01BAFF";
constexpr auto kColorEnd = "#969696";
// Shorter than the second that the clock shows, so a new second appears at most about a fifth of a
// second late.
constexpr double kTickSeconds = 0.2;

// 7 becomes "07", while 12 stays as it is.
QString TwoDigits(int value) {
    return QString::number(value).rightJustified(2, '0');
}

// (17:08 Mar, 5): the hour and minute of the local wall clock, the month as a term and the day.
QString StartTimeText(int64_t unixSeconds) {
    const QDateTime local = GlobalFunction::ToLocalTime(unixSeconds);
    return Format("({0}:{1} {2}, {3})", TwoDigits(local.time().hour()), TwoDigits(local.time().minute()),
                  GlobalFunction::GetMonthOfString(local.date().month()), local.date().day());
}

// These three states share the countdown to the start. ShowSuffix still splits them: under reg it
// shows the start time, under the other two the time when registration opens.
bool BeforeStart(_e_state state) {
    return state == _e_state::none || state == _e_state::view || state == _e_state::reg;
}

} // namespace

// _structNo is read at the click, not here, so the button opens the structure named by the latest
// full answer.
void Information_InfoPanel::Awake() {
    _goMttStructureBtn.OnClick(this, [this] {
        UIUtil::PlayClick();
        _mttStructure->UpdateInfo(_structNo);
    });
}

void Information_InfoPanel::OnEnable() {
    // Without a popup or with a negative number nothing is connected or asked for, and the values
    // of the last showing stay.
    const Tournament_InformationPopup* popup = Tournament_InformationPopup::Find();
    if (!popup || popup->GetTournamentIndex() < 0)
        return;
    // The flights and the details stay across a switch of tabs. A refresh that brings another tournament closes the
    // flights, which would list the last tournament's days over this one's details, and hides the details until this
    // one's first answer: a refused answer would otherwise leave the last tournament's clock, buy-in and counts under
    // this one's title.
    if (popup->GetTournamentIndex() != _tournamentIndex) {
        _mttStructure->SetActive(false);
        _goContent.SetActive(false);
        _isExistTournyMemo = false;
        _isLr = false;
    }
    _tournamentIndex = popup->GetTournamentIndex();
    _clubNumber = popup->GetClubNumber();
    _editButtons = popup->GetEditButton();
    DisplayMoneyIcon(_clubNumber != 0);

    // The request that ends the stream holds its own copy of the number. It therefore names the
    // tournament the stream was begun for, even after _tournamentIndex has moved on to another.
    const int32_t number = _tournamentIndex;
    _subscription.Begin([number](NetworkManager& network) { network.lcs_tgm_P_MTT_Detail_Info_End_REQ(number); });
    // Connected before the request goes out, so that the slot is already listening when the answer
    // comes.
    SignalManager::Connect(stringSignalGetTournamentDetailUpdate, this, &Information_InfoPanel::slot_OnUpdateList);
    NetworkManager::Instance().lcs_tgm_P_MTT_Detail_Info_REQ(number);
}

void Information_InfoPanel::OnDisable() {
    _subscription.End();
    SignalManager::Disconnect(stringSignalGetTournamentDetailUpdate, this, &Information_InfoPanel::slot_OnUpdateList);
    // The clock stands still while the tab is hidden. The next message after it is shown again
    // starts it anew through SetRemainTime.
    _countDown.Stop();
}

// Only this tournament's details: a table's tabs may stream another tournament's on the same signal.
void Information_InfoPanel::slot_OnUpdateList(const JQVariant& bag) {
    // The key tells the two messages apart: "info_res" carries the full details, "change_Info"
    // only the part that changes while the tournament runs.
    if (const auto* answer = bag.GetObject<P_MTT_Detail_Info_RES>("info_res")) {
        if (answer->tour_no == _tournamentIndex)
            UpdateInfo(*answer);
    } else if (bag.Holds<P_MTT_Detail_Change_INFO>("change_Info")) {
        const auto* change = bag.GetObject<P_MTT_Detail_Change_INFO>("change_Info");
        if (change->tour_no == _tournamentIndex)
            UpdateChangeInfo(change->detailChange);
    }
}

void Information_InfoPanel::DisplayMoneyIcon(bool clubChips) {
    for (const Image& icon : _imageMoneyType)
        icon.SetSprite(clubChips ? "club_chip" : "gold");
}

void Information_InfoPanel::UpdateInfo(const P_MTT_Detail_Info_RES& info) {
    const P_MTT_Lobby_Detail_Data& detail = info.detailData;
    _structNo = detail.step_no;
    _startTime = detail.time_start;
    // Each type but none and end means a late registration window, which is counted from the
    // start: a start at 5000 with an lr_time of 600 closes at 5600. _lrTime is set only when there
    // is a window, so it may be read only while _isLr is true.
    _isLr = detail.lr_type != _e_lr_state::none && detail.lr_type != _e_lr_state::end;
    if (_isLr)
        _lrTime = _startTime + detail.lr_time;
    _regTime = detail.time_start_reg;
    if (Tournament_InformationPopup* popup = Tournament_InformationPopup::Find())
        popup->SetLateRegTime(_isLr);
    _textTitle.SetText(QString::number(_tournamentIndex) + " - " + detail.tournament_name);
    if (detail.lr_type == _e_lr_state::blind)
        _lateReg = detail.lr_bi_type;
    _goMttStructureBtn.SetActive(detail.is_multi_day_tour);

    // Cleared again for a tournament without a memo: kept from one shown before, the updates would go to the hidden
    // block and the level and blind-up shown would stop changing.
    _isExistTournyMemo = !detail.tournament_memo.isEmpty();
    _gameInfoMemo->SetActive(_isExistTournyMemo);
    _gameInfoNoMemo->SetActive(!_isExistTournyMemo);
    (_isExistTournyMemo ? _gameInfoMemo : _gameInfoNoMemo)->UpdateInfo(detail, _clubNumber);

    const MoneyType money = _clubNumber != 0 ? MoneyType::Club_Chip : MoneyType::Gold;
    // The buy-in alone decides whether the tournament counts as free. The price shown has the fee
    // added: a buy-in of 1000 with a fee of 100 is shown as 1100.
    const bool free = detail.buyin == 0;
    _goBuyIn.SetActive(!free);
    _textBuyInFreeroll.SetActive(free);
    if (!free)
        _textBuyIn.SetText(GlobalFunction::DisplayChipText(detail.buyin + detail.buyin_fee, money));

    // Exactly one of the two prize labels is active. The title takes the place of the amount only
    // for a live event payout that is not multi-day; a multi-day tournament keeps the amount even
    // with such a payout.
    const bool pool = !detail.live_event_payout || detail.is_multi_day_tour;
    _textPrizePool.SetActive(pool);
    _textLiveEventPrizePool.SetActive(!pool);
    if (!pool)
        _textLiveEventPrizePool.SetText(detail.prize_title);

    // The content appears only now that the fixed fields are filled. The changing part comes last
    // because it depends on what was stored above: the choice of memo block, the start time and
    // the late registration window.
    _goContent.SetActive(true);
    UpdateChangeInfo(info.detail_updateData);
}

void Information_InfoPanel::UpdateChangeInfo(const P_MTT_Lobby_Detail_Update_Data& update) {
    if (Tournament_InformationPopup* popup = Tournament_InformationPopup::Find())
        popup->SetState(update.state);

    // Before the start those in, once over all who played, and in between those left, "/" and all who joined.
    if (BeforeStart(update.state))
        _textAllUserCount.SetText(QString::number(update.remain_user_cnt));
    else if (update.state == _e_state::end || update.state == _e_state::pause)
        _textAllUserCount.SetText(QString::number(update.join_user_cnt));
    else
        _textAllUserCount.SetText(Format("{0}/{1}", update.remain_user_cnt, update.join_user_cnt));

    _blindUp = update.Blinds_up;
    (_isExistTournyMemo ? _gameInfoMemo : _gameInfoNoMemo)->UpdateChangeInfo(update);

    const MoneyType money = _clubNumber != 0 ? MoneyType::Club_Chip : MoneyType::Gold;
    _textPrizePool.SetText(GlobalFunction::DisplayChipText(update.prize_pool, money));
    // The state and the end time must be stored before the three calls below, which take no
    // arguments and read only the members. In another order the texts would show the state of the
    // message before.
    _state = update.state;
    _endTime = update.end_time;

    ShowPrefix();
    ShowSuffix();
    SetRemainTime();
}

// The prefix is chosen from the state alone. A state outside the three groups clears the text and
// leaves the colour as it was.
void Information_InfoPanel::ShowPrefix() {
    if (BeforeStart(_state)) {
        _textPrefixTime.SetColor(kColorStart);
        _textPrefixTime.SetTerm("mtt_info_time1");
    } else if (_state == _e_state::play) {
        _textPrefixTime.SetColor(kColorRunning);
        _textPrefixTime.SetTerm("mtt_info_time2");
    } else if (_state == _e_state::end || _state == _e_state::pause) {
        _textPrefixTime.SetColor(kColorEnd);
        _textPrefixTime.SetTerm("mtt_info_time3");
    } else {
        _textPrefixTime.SetText({});
    }
}

void Information_InfoPanel::ShowSuffix() {
    // Registration has not opened yet, so the player sees when it does. Once it is open, the start
    // time takes its place.
    if (_state == _e_state::none || _state == _e_state::view) {
        const QDateTime opens = GlobalFunction::ToLocalTime(_regTime);
        _textSuffixTime.SetColor(kColorStart);
        _textSuffixTime.SetText("(" + Terms::Get("mtt_info_time4") +
                                Format(" {0}:{1} {2} {3})", TwoDigits(opens.time().hour()),
                                       TwoDigits(opens.time().minute()),
                                       GlobalFunction::GetMonthOfString(opens.date().month()), opens.date().day()));
    } else if (_state == _e_state::reg) {
        _textSuffixTime.SetColor(kColorStart);
        _textSuffixTime.SetText(StartTimeText(_startTime));
    } else if (_state == _e_state::play) {
        _textSuffixTime.SetColor(kColorLr);
        ShowLateRegistration();
    } else {
        _textSuffixTime.SetText({});
    }
}

// Late registration may end between two updates: the countdown sees it too.
void Information_InfoPanel::ShowLateRegistration() {
    // Open until its very end: the last fraction of a second reads 00:00:00.
    if (_isLr && GlobalFunction::GetCurrentUTCTime() < QDateTime::fromSecsSinceEpoch(_lrTime)) {
        // Total hours: a window of a day or more must not read as a few hours.
        _textSuffixTime.SetText("(" + Terms::Get("mtt_info_time6") + " " +
                                GlobalFunction::GetTimeStringHour(GlobalFunction::SecondsUntil(_lrTime)) + ")");
        return;
    }
    _textSuffixTime.SetText("(" + Terms::Get("mtt_info_time5") + ")");
    // The exchange returns the old value and clears the flag in one step. The popup is thus told
    // once, at the first tick after the window closes, and not again five times a second.
    if (std::exchange(_isLr, false))
        if (Tournament_InformationPopup* popup = Tournament_InformationPopup::Find())
            popup->SetLateRegTime(false);
}

int64_t Information_InfoPanel::SecondsToStart() const {
    return GlobalFunction::SecondsUntil(_startTime);
}

// Writes the clock at once, so that it need not wait for the routine's first pass, and then starts
// the routine if the time moves in this state. The old routine is stopped first; otherwise each
// message would add one more loop writing the same label.
void Information_InfoPanel::SetRemainTime() {
    _countDown.Stop();
    if (BeforeStart(_state)) {
        _textTime.SetText(GlobalFunction::GetTimeStringHour(SecondsToStart()));
    } else if (_state == _e_state::play) {
        _textTime.SetText(GlobalFunction::GetTimeStringHour(GlobalFunction::SecondsSince(_startTime)));
    } else if (_state == _e_state::end || _state == _e_state::pause) {
        // A finished or paused tournament shows a fixed time, so it returns without starting the
        // routine, as does the unknown state below.
        _textTime.SetText(StartTimeText(_endTime));
        return;
    } else {
        _textTime.SetText("00:00:00");
        return;
    }
    _countDown = StartRoutine(CountDown());
}

// The loop has no end of its own: it runs until SetRemainTime or OnDisable stops its handle. It
// reads _state and the times anew on each pass.
Routine Information_InfoPanel::CountDown() {
    co_await Seconds(0.1);
    while (true) {
        // This comparison rests on the order of the _e_state values: a state placed before play is
        // counted down to the start here.
        if (_state < _e_state::play) {
            const int64_t left = SecondsToStart();
            _textTime.SetText(GlobalFunction::GetTimeStringHour(left));
            // The popup may have given no edit button, hence the test. With 61 seconds left the
            // button still works; from 60 on it is disabled.
            if (_editButtons.Exists())
                _editButtons.SetDisable(left < 61);
        } else if (_state == _e_state::play) {
            _textTime.SetText(GlobalFunction::GetTimeStringHour(GlobalFunction::SecondsSince(_startTime)));
            // Called on each tick because the window closes by the clock, without a message from
            // the server.
            ShowLateRegistration();
        }
        co_await Seconds(kTickSeconds);
    }
}
