/*
 * Shows one tournament, taken from a lobby or a club record, and keeps its main button in step
 * with the tournament's state and the player's registration. ShowPopup clears what the previous
 * tournament left, copies the new record, starts a tab and asks for the ticket count. Later
 * changes come in through SetState and SetLateRegTime; both lead to StateFor, which picks the
 * button's state, and to SetButtonState, which stores it for OnClickRegist to act on. For a host
 * of the club, a routine also polls the buy-in requests until the popup is disabled.
 */
#include "tournament/info/TournamentInformationPopup.h"

#include "boot/views/SceneManager.h"
#include "club/core/ClubManager.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/text/TimeText.h"
#include "net/NetworkManager.h"
#include "tournament/TournamentManager.h"
#include "tournament/info/InformationInfoPanel.h"
#include "tournament/info/OpenedTournament.h"

REGISTER_BEHAVIOUR(Tournament_InformationPopup);

namespace {

using State = Tournament_InformationPopup::E_STATE_TYPE;
using Tab = Tournament_InformationPopup::E_PANEL_TYPE;

// Indexed by E_STATE_TYPE, so the order must follow the enum: Observe is 6 and reads
// "mtt_list_running". Finished and End share one text but act differently when clicked. Unknown is
// -1 and has no entry, so it must never reach SetButtonState.
constexpr const char* kStateTerms[] = {
    "mtt_list_announced", "mtt_list_registering",
    "common_unregister",  "mtt_list_lr",
    "mtt_list_enter",     "mtt_list_finished",
    "mtt_list_running",   "mtt_list_finished",
    "mtt_list_pause",     "multiday_mtt_btn_invitational",
};
// Stops the build when a state is added without a text; it checks the number of entries, not their
// order.
static_assert(std::size(kStateTerms) == size_t(State::Max));

constexpr int32_t kPanelConfirm = 0;
constexpr int32_t kPanelCancelConfirm = 3;
constexpr double kPollSeconds = 3;

// Start reached: start ≤ now, both in Unix seconds, so no zone or daylight hour enters.
bool HasStarted(int64_t startSeconds) {
    return startSeconds <= GlobalFunction::GetCurrentUTCTime().toSecsSinceEpoch();
}

} // namespace

Tournament_InformationPopup* Tournament_InformationPopup::Find() {
    return PopupManager::Instance().GetInstantiatePopup<Tournament_InformationPopup>(
        PopupType::Tournament_MTT_Information);
}

void Tournament_InformationPopup::Awake() {
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
    _tabs.OnChanged(this, &Tournament_InformationPopup::OnTabChosen);
    _buttonRegist.OnClick(this, &Tournament_InformationPopup::OnClickRegist);
    _goAuthorizedBuyinButton.OnClick(this, &Tournament_InformationPopup::OnClickAuthorizedBuyin);
    _editButtons.OnClick(this, &Tournament_InformationPopup::OnClickEdit);
    SignalManager::Connect(stringSignalGetTicketBuyin, this, &Tournament_InformationPopup::slot_OnTicketCount);
}

bool Tournament_InformationPopup::ShowPopup() {
    // The base runs first and its result is returned at the end; everything between also runs when
    // the popup is already open and gets a new parameter.
    const bool shown = InstantiatePopup::ShowPopup();
    _editButtons.SetActive(false);
    // A refresh may bring another tournament: nothing of the one before may stay. A lobby record kept beside a club's
    // would be the one the tabs read, and they would stream the tournament shown before.
    SetAuthorizedBuyin(false);
    _item.reset();
    _clubListitem.reset();
    _tourNumber = _tableNumber = _clubNumber = 0;
    // Late registration counts as closed until SetLateRegTime says otherwise, so a tournament that
    // has started may first read Observe and then change to Late_Reg.
    _authorizedBuyin = _isAvailableTicket = _isLrTime = false;
    HideNotice();
    ShowAuthorizedNotiIcon(false);
    _textTicketCount.SetText({});

    const JQVariant& bag = GetParam();
    _onState = bag.Get<std::function<void(_e_state)>>("on_state");
    if (const auto* item = bag.GetObject<_s_list_info>("tour_info")) {
        // A copy, so that SetState can change the state here without touching the opener's record;
        // `_onState` passes the change on.
        _item = *item;
        _tourNumber = item->tournament_id;
        _tableNumber = item->table_no;
        UpdateLobbyState(*_item);
    }
    if (const auto* item = bag.GetObject<_s_club_list_info>("club_info")) {
        _clubListitem = *item;
        _tourNumber = item->tour_no;
        _tableNumber = item->table_no;
        // Just the record's flag for now. It goes through SetAuthorizedBuyin further down, once
        // the club number that IsHost needs is known.
        _authorizedBuyin = item->authorized;
        // A negative club number becomes 0, which means no club throughout this class: no host
        // rights and no club refresh on closing.
        _clubNumber = std::max(0, bag.Get<int32_t>("club_no", 0));
        UpdateClubState(*_clubListitem);
    }

    // Hiding the shown tab ends its stream and showing one starts it, so a refresh starts the stream again.
    const auto panel = bag.Get("panel", Tab::Info);
    // Every tab is hidden first, so that showing one is a real change even when it is the tab that
    // was open before.
    _panelType = Tab::Unknown;
    for (const Node& each : _goPanel)
        each.SetActive(false);
    // A panel outside the range of tabs falls back to Info, and without a record no tab is shown.
    if (_item || _clubListitem)
        ShowPanel(panel >= Tab::Info && panel < Tab::MAX ? panel : Tab::Info);

    // Needs the tournament number read above, and must come after HideNotice, which would
    // otherwise remove this notice.
    if (const auto* registration = TournamentManager::Instance().GetRegistInfo(_tourNumber);
        registration && registration->author == 1)
        SetNotice(Terms::Get("clubgame_ingame_player_accept"));

    const bool host = IsHost();
    _goAuthorizedBuyinButton.SetActive(host);
    _editButtons.SetActive(host);
    // For a host this starts the poll. For another member it clears the flag again: with
    // `authorized` true and `host` false the call is SetAuthorizedBuyin(false).
    if (_authorizedBuyin)
        SetAuthorizedBuyin(host);

    if (_item || _clubListitem)
        NetworkManager::Instance().lcs_tgm_P_Buyin_Ticket_Check_REQ(_tourNumber, _tableNumber, 1);
    return shown;
}

// Clears the flag that keeps the poll going, by whatever path the popup is hidden.
void Tournament_InformationPopup::OnDisable() {
    SetAuthorizedBuyin(false);
}

void Tournament_InformationPopup::ClosePopup() {
    // A second call while closed must not ask for the club's view again.
    if (IsClose())
        return;
    InstantiatePopup::ClosePopup();
    // A popup opened from a club's game list has that club's main view reloaded on closing, in the
    // lobby scene only.
    if (SceneManager::Instance().GetCurrentSceneType() == E_SCENE_TYPE::Lobby && _clubNumber != 0)
        NetworkManager::Instance().lcs_club_P_Club_Main_View_REQ(_clubNumber);
}

bool Tournament_InformationPopup::IsHost() const {
    return _clubNumber != 0 && ClubManager::Instance().IsHost(_clubNumber);
}

void Tournament_InformationPopup::UpdateInfo() {
    if (_clubNumber != 0 && _clubListitem)
        UpdateClubState(*_clubListitem);
    else if (_item)
        UpdateLobbyState(*_item);
}

// The details tab calls this on every update, so an unchanged state returns early and `_onState`
// runs only on a real change. When a club record is held, it alone is updated.
void Tournament_InformationPopup::SetState(_e_state state) {
    if (_clubListitem && _clubListitem->state != state) {
        _clubListitem->state = state;
        UpdateClubState(*_clubListitem);
    } else if (!_clubListitem && _item && _item->state != state) {
        _item->state = state;
        UpdateLobbyState(*_item);
    } else {
        return;
    }
    if (_onState)
        _onState(state);
}

void Tournament_InformationPopup::SetLateRegTime(bool isOpen) {
    // The flag is one of the facts StateFor weighs, so the button is worked out again at once.
    _isLrTime = isOpen;
    UpdateInfo();
}

Tournament_InformationPopup::E_STATE_TYPE Tournament_InformationPopup::StateFor(const Facts& facts) {
    // Until the start, registration decides. Invitational is tested first, since such a day offers
    // neither registering nor unregistering. A lobby tournament in state `none` still counts as
    // announced, while a club's in that state can be registered for.
    if (!facts.started) {
        if (facts.invitational)
            return State::Invitational;
        if (facts.registered)
            return State::Unregister;
        const bool announced =
            facts.club ? facts.state == _e_state::view : facts.state == _e_state::none || facts.state == _e_state::view;
        return announced ? State::Announced : State::Register;
    }
    // Tested before the ordered comparisons below, so a paused tournament reads Pause wherever
    // that value stands in the enum.
    if (facts.state == _e_state::pause)
        return State::Pause;
    // A club's tournament is over from `end` on, a lobby one at any state past `play`.
    if (facts.club ? facts.state >= _e_state::end : facts.state > _e_state::play)
        return State::End;
    // Late registration plays no part on an invitational day: a player still in gets Enter, one
    // who is out Finished, and one who was never registered Observe.
    if (facts.invitational)
        return !facts.registered ? State::Observe : facts.playing ? State::Enter : State::Finished;
    if (!facts.registered)
        return facts.lateRegistration ? State::Late_Reg : State::Observe;
    // A club's tournament offers entering only while late registration is open; afterwards its button reads
    // "Finished" and still opens the player's table.
    if (facts.club && !facts.lateRegistration)
        return State::Finished;
    if (facts.playing)
        return State::Enter;
    // A registered player who is out may buy in again only while both conditions hold: with
    // re-entry possible but late registration closed, the button reads Finished.
    return facts.lateRegistration && facts.reEntryPossible ? State::Late_Reg : State::Finished;
}

void Tournament_InformationPopup::UpdateLobbyState(const _s_list_info& item) {
    const TournamentManager& manager = TournamentManager::Instance();
    const int32_t number = item.tournament_id;
    _textTitle.SetText(QString::number(number) + " - " + item.name);
    // A day of a multi-day tournament that also sells buy-ins is not invitational, and follows the
    // ordinary registration path.
    SetButtonState(StateFor({.started = HasStarted(item.time_start),
                             .state = item.state,
                             .invitational = item.is_multi_day_tour && !item.is_multi_day_buyin,
                             .registered = manager.IsRegistTournament(number),
                             .playing = manager.IsPlayingTournament(number),
                             .reEntryPossible = manager.IsPossibleReEntry(number),
                             .lateRegistration = _isLrTime}));
}

void Tournament_InformationPopup::UpdateClubState(const _s_club_list_info& item) {
    const TournamentManager& manager = TournamentManager::Instance();
    const int32_t number = item.tour_no;
    _textTitle.SetText(QString::number(number) + " - " + item.name);
    // `invitational` is left at its default of false, so a club's tournament never reaches that
    // state.
    SetButtonState(StateFor({.club = true,
                             .started = HasStarted(item.time),
                             .state = item.state,
                             .registered = manager.IsRegistTournament(number),
                             .playing = manager.IsPlayingTournament(number),
                             .reEntryPossible = manager.IsPossibleReEntry(number),
                             .lateRegistration = _isLrTime}));
}

// The one place that changes `_tournyState`, which keeps the text on the button and the action of
// OnClickRegist in agreement.
void Tournament_InformationPopup::SetButtonState(State state) {
    _tournyState = state;
    _textButton.SetTerm(kStateTerms[int(state)]);
    _buttonRegist.Set("kind", state == State::Register || state == State::Late_Reg ? 1 : 0);
}

void Tournament_InformationPopup::ShowPanel(Tab panel) {
    for (size_t index = 0; index < _goPanel.size(); ++index)
        _goPanel[index].SetActive(int(index) == int(panel));
    // Stored before the toggle is moved: if Select reports the change, OnTabChosen finds the tab
    // already current and returns, with no click sound and no second switch.
    _panelType = panel;
    _tabs.Select(int(panel));
}

void Tournament_InformationPopup::OnTabChosen(int index) {
    if (index < 0 || index >= int(Tab::MAX) || Tab(index) == _panelType)
        return;
    UIUtil::PlayClick();
    ShowPanel(Tab(index));
}

void Tournament_InformationPopup::SetNotice(const QString& text) {
    _goNoticeBack.SetActive(true);
    _textNotice.SetText(text);
}

void Tournament_InformationPopup::HideNotice() {
    _goNoticeBack.SetActive(false);
}

void Tournament_InformationPopup::SetTicketCount(int32_t count) {
    _textTicketCount.SetText(Terms::Get("mtt_info_availbleticket") + "x" + QString::number(count));
    // A count of 0 does not clear the flag; ShowPopup does that for the next tournament.
    if (count > 0)
        _isAvailableTicket = true;
}

// Only the count of this tournament's tickets: a registration elsewhere asks for another tournament's.
void Tournament_InformationPopup::slot_OnTicketCount(const JQVariant& bag) {
    // A bag without "tour_no" gives -1 and matches nothing. The record check is needed too,
    // because `_tourNumber` is 0 while no tournament is held.
    if (bag.Get<int32_t>("tour_no", -1) == _tourNumber && (_item || _clubListitem))
        SetTicketCount(bag.Get<int32_t>("result", 0));
}

void Tournament_InformationPopup::SetAuthorizedBuyin(bool on) {
    // Only turning it on needs a host. Turning it off must work for everyone, since ShowPopup and
    // OnDisable rely on it.
    if (on && !IsHost())
        return;
    _authorizedBuyin = on;
    // One routine at most. Switched off and on again within the 3 s wait, the old routine is still
    // running, finds the flag set and carries on.
    if (on && !_polling.IsRunning())
        _polling = StartRoutine(PollAuthorizedBuyin());
}

// Each step asks for the tournament shown now: a refresh for another tournament finds the poll still running.
Routine Tournament_InformationPopup::PollAuthorizedBuyin() {
    while (_authorizedBuyin) {
        // The first request goes out at once, the next after each wait. Once the flag is cleared,
        // the routine ends at its next test without another request.
        NetworkManager::Instance().lcs_club_P_Club_Auth_Buyin_List_REQ(_tourNumber, _tableNumber);
        co_await Seconds(kPollSeconds);
    }
}

void Tournament_InformationPopup::ShowAuthorizedNotiIcon(bool show) {
    _goAuthorizedNotiIcon.SetActive(show);
}

_e_si_no Tournament_InformationPopup::GetSiNo() const {
    // The getters read the lobby record first and then the club's, each with a fixed value for
    // neither: here `none`, for the tournament index and start time -1.
    return _item ? _item->si_no : _clubListitem ? _clubListitem->si_no : _e_si_no::none;
}

int32_t Tournament_InformationPopup::GetGSNo() const {
    return _item ? _item->gs_no : _clubListitem ? _clubListitem->gs_no : 0;
}

int32_t Tournament_InformationPopup::GetTournamentIndex() const {
    return _item ? _item->tournament_id : _clubListitem ? _clubListitem->tour_no : -1;
}

QString Tournament_InformationPopup::GetTournamentName() const {
    return _item ? QString(_item->name) : _clubListitem ? QString(_clubListitem->name) : QString();
}

int64_t Tournament_InformationPopup::GetTourStartTime() const {
    return _item ? _item->time_start : _clubListitem ? _clubListitem->time : -1;
}

void Tournament_InformationPopup::OnClickRegist() {
    UIUtil::PlayClick();
    PopupManager& popups = PopupManager::Instance();
    const bool reEntry = TournamentManager::Instance().IsReEntryTournament(_tourNumber);
    // Acts on the state the button shows. Cases that break close the popup after the switch, and
    // so do the states left to the default, such as Announced or Pause.
    switch (_tournyState) {
    case State::Register:
    case State::Late_Reg:
        // The held record selects the overload: a club's confirmation also needs the club number,
        // the name and the start time.
        if (_item)
            popups.ShowTournamentConfirmPopup(kPanelConfirm, *_item, reEntry);
        else if (_clubListitem)
            popups.ShowTournamentConfirmPopup(kPanelConfirm, _clubNumber, *_clubListitem, _clubListitem->name,
                                              _clubListitem->time, reEntry);
        break;
    case State::Unregister:
        popups.ShowTournamentConfirmPopup(kPanelCancelConfirm, GetTournamentIndex(), GetTournamentName(), 0);
        break;
    case State::Enter:
    case State::Finished:
    case State::Observe:
        if (!_item && !_clubListitem)
            return;
        // OpenTable closes the popup itself when it succeeds, so this returns past the ClosePopup
        // below, and a refusal leaves the popup open.
        OpenTable();
        return;
    default: break;
    }
    ClosePopup();
}

// An open table of this tournament, or no free slot, keeps the popup open with the message that says so.
void Tournament_InformationPopup::OpenTable() {
    // Tell looks by tournament number when that is not 0, so the table number is passed as 0.
    if (OpenedTournament::Tell(GetSiNo(), 0, _tourNumber))
        return;
    const TableDataInfo table{.connectGameType = GetSiNo(),
                              .tournamentNumber = _tourNumber,
                              .tableNumber = _tableNumber,
                              .clubNumber = _clubListitem ? ClubManager::Instance().myClubNumber : 0,
                              .gsNo = GetGSNo()};
    // Watch returns false when no slot is free, and the popup then stays for another try.
    if (OpenedTournament::Watch(table))
        ClosePopup();
}

void Tournament_InformationPopup::OnClickAuthorizedBuyin() {
    UIUtil::PlayClick();
    PopupManager::Instance().ShowClubAuthorizedBuyinListPopup(_tableNumber, _tourNumber, _authorizedBuyin);
}

void Tournament_InformationPopup::OnClickEdit() {
    // The blind-up time and late registration come from the first panel, the rest from the club
    // record. If either source is absent, the editor does not open.
    const auto* details = _goPanel.empty() ? nullptr : _goPanel[0].GetBehaviour<Information_InfoPanel>();
    if (!_clubListitem || !details)
        return;
    PopupManager::Instance().ShowClubTournamentEditPopup(
        _clubNumber, _tourNumber, _clubListitem->buyin, details->GetBlindUp(), int32_t(_clubListitem->startchip),
        details->GetLateReg(), GlobalFunction::ToLocalTime(_clubListitem->time));
}
