/*
 * Sorts the player's tickets into one list per kind, shows the list of the chosen tab, and swaps
 * it for a detail panel with the tournaments of one ticket. Data arrives by signal: a request goes
 * out, a slot stores the answer, and the scroll view then pulls its rows from the stored list.
 * Rows and the detail panel keep no pointer to the popup; on a click they look it up and call its
 * public methods. Slots are connected before the first request they serve, and each row runs its
 * own expiry countdown.
 */
#include "tournament/registration/popups/TicketBox.h"

#include "boot/device/SoundManager.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/text/TimeText.h"
#include "lobby/rows/TournamentRows.h"
#include "net/NetworkManager.h"

#include <array>

namespace {

constexpr double kRefreshSeconds = 0.1;

} // namespace

// Numbers 0, 1 and 2 become a kind; -1 or 3 gives none. The range is checked before the cast
// because callers use the result as an index into _lists. A kind added after LiveEvent needs a new
// upper bound here and a longer _lists.
std::optional<TicketKind> TicketTabOf(int32_t ticketBuyin) {
    if (ticketBuyin < 0 || ticketBuyin > static_cast<int32_t>(TicketKind::LiveEvent))
        return std::nullopt;
    return static_cast<TicketKind>(ticketBuyin);
}

std::optional<std::chrono::milliseconds> TicketTimeLeft(const QString& endDate, const QDateTime& nowUtc) {
    const QDateTime end = GlobalFunction::ParseDateTime(endDate, Qt::UTC);
    if (!end.isValid())
        return std::nullopt;
    // Counted from now to the end: for an end at 12:00:00, a now of 11:59:30 gives 30000 and a now
    // of 12:00:05 gives -5000.
    return std::chrono::milliseconds(nowUtc.msecsTo(end));
}

class TournamentTicketBoxPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override;
    void ClosePopup() override;

    // From a row: the tournaments that take this ticket.
    void ClickChannel(TicketKind kind, int32_t ticketNo);
    void CloseDetail();
    void ShowTicketInfo(const QString& serial);

private:
    void Awake() override;
    void slot_OnUpdateList(const JQVariant& bag);
    void SetTicketList();
    void SelectTab(TicketKind kind);
    Node OnFillItem(int index);
    // The list of the open tab. Row count, row contents and the empty text all read it, so
    // _panelType must be set before SetTicketList runs.
    const std::vector<P_Ticket_List>& Shown() const { return _lists[static_cast<size_t>(_panelType)]; }

    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goPanel);
    UI_FIELD(Toggle, _goSelectNormal);
    UI_FIELD(Toggle, _goSelectSatellite);
    UI_FIELD(Toggle, _goLiveEvent);
    UI_FIELD(Node, _goTicketInfo);
    UI_FIELD(Label, _textTicketSerial);
    UI_FIELD(Button, _buttonCloseTicketInfo);
    UI_FIELD(Node, _goNoTicketText);
    UI_FIELD(TournamentTicketBoxDetailPanel, _detailPanel);
    UI_FIELD(Button, _buttonClose);

    // The last answer in full, including tickets whose kind has no tab.
    std::vector<P_Ticket_List> _ticket_list;
    std::array<std::vector<P_Ticket_List>, 3> _lists; // by TicketKind
    TicketKind _panelType = TicketKind::Normal;
    // Pairs Connect with Disconnect, so that showing twice without a close in between does not
    // connect the slot twice.
    bool _isListening = false;
};

REGISTER_BEHAVIOUR(TournamentTicketBoxPopup);
REGISTER_BEHAVIOUR(TournamentTicketBoxDetailPanel);
REGISTER_BEHAVIOUR(gridItem_TicketBox);

namespace {

TournamentTicketBoxPopup* OpenBox() {
    return PopupManager::Instance().GetInstantiatePopup<TournamentTicketBoxPopup>(PopupType::Tournament_TicketBox);
}

} // namespace

void TournamentTicketBoxPopup::Awake() {
    _scroll.OnFillRow(this, &TournamentTicketBoxPopup::OnFillItem);
    const std::pair<Toggle, TicketKind> tabs[] = {{_goSelectNormal, TicketKind::Normal},
                                                  {_goSelectSatellite, TicketKind::Satellite},
                                                  {_goLiveEvent, TicketKind::LiveEvent}};
    for (const auto& [tab, kind] : tabs)
        tab.OnChanged(this, [this, kind](bool on) {
            // A toggle also reports being switched off; acting on that would select the tab the
            // player is leaving.
            if (on)
                SelectTab(kind);
        });
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
    _buttonCloseTicketInfo.OnClick(this, [this] {
        UIUtil::PlayClick();
        _goTicketInfo.SetActive(false);
    });
}

// Resets to the list on the Normal tab, shows the tickets kept from the last answer at once, then
// asks for fresh ones. Returns false without touching anything here if the base popup declines to
// show.
bool TournamentTicketBoxPopup::ShowPopup() {
    if (!InstantiatePopup::ShowPopup())
        return false;
    _detailPanel->SetActive(false);
    _goTicketInfo.SetActive(false);
    // Set before the toggle: if SetOn reports a change, SelectTab finds the kind already current
    // and returns, with no click sound and no extra fill.
    _panelType = TicketKind::Normal;
    _goSelectNormal.SetOn(true);
    _goPanel.SetActive(true);
    if (!_isListening)
        SignalManager::Connect(stringSignalUpdateTicket, this, &TournamentTicketBoxPopup::slot_OnUpdateList);
    _isListening = true;
    SetTicketList();
    NetworkManager::Instance().lcs_tgm_P_MTT_TicketBox_REQ();
    SoundManager::Instance().PlaySound(Sound::Popup);
    return true;
}

// Hiding the detail panel matters beyond looks: its OnDisable ends the subscription and
// disconnects its slot.
void TournamentTicketBoxPopup::ClosePopup() {
    if (_isListening)
        SignalManager::Disconnect(stringSignalUpdateTicket, this, &TournamentTicketBoxPopup::slot_OnUpdateList);
    _isListening = false;
    _detailPanel->SetActive(false);
    InstantiatePopup::ClosePopup();
}

void TournamentTicketBoxPopup::slot_OnUpdateList(const JQVariant& bag) {
    // A signal without the list leaves the tickets on show as they are; an empty list is a real
    // answer and clears them.
    const auto* tickets = bag.GetObject<std::vector<P_Ticket_List>>("info_res");
    if (!tickets)
        return;
    _ticket_list = *tickets;
    // Emptied first, since the box asks again after every detail visit and appending would show
    // each ticket twice.
    for (auto& list : _lists)
        list.clear();
    for (const P_Ticket_List& ticket : _ticket_list)
        if (const std::optional<TicketKind> tab = TicketTabOf(ticket._ticket_buyin))
            _lists[static_cast<size_t>(*tab)].push_back(ticket);
    SetTicketList();
}

// A tab is shown from its first ticket, after a new list too.
void TournamentTicketBoxPopup::SetTicketList() {
    _scroll.SetCount(static_cast<int>(Shown().size()));
    _scroll.ScrollToRow(0);
    _goNoTicketText.SetActive(Shown().empty());
}

// Selecting the current tab again does nothing, so the list is not thrown back to its top.
void TournamentTicketBoxPopup::SelectTab(TicketKind kind) {
    if (kind == _panelType)
        return;
    UIUtil::PlayClick();
    _panelType = kind;
    SetTicketList();
}

Node TournamentTicketBoxPopup::OnFillItem(int index) {
    // The view asks by row number; one outside the current list gets an empty node instead of a
    // read past the end.
    if (index < 0 || index >= static_cast<int>(Shown().size()))
        return {};
    const Node row = _scroll.NewRow("Popup/Tournament/RegTicketRow");
    row.GetBehaviour<gridItem_TicketBox>()->Set(index, Shown()[static_cast<size_t>(index)]);
    return row;
}

// Called by a row. The list panel stays hidden until CloseDetail brings it back.
void TournamentTicketBoxPopup::ClickChannel(TicketKind kind, int32_t ticketNo) {
    _goPanel.SetActive(false);
    _detailPanel->SetTicketDetailList(kind, ticketNo);
}

// The old rows show until the answer arrives; slot_OnUpdateList then refills the list from its
// first ticket.
void TournamentTicketBoxPopup::CloseDetail() {
    _detailPanel->SetActive(false);
    NetworkManager::Instance().lcs_tgm_P_MTT_TicketBox_REQ();
    _goPanel.SetActive(true);
}

void TournamentTicketBoxPopup::ShowTicketInfo(const QString& serial) {
    _textTicketSerial.SetText(serial);
    _goTicketInfo.SetActive(true);
}

void TournamentTicketBoxDetailPanel::Awake() {
    _scroll.OnFillRow(this, [this](int index) -> Node {
        if (index < 0 || index >= static_cast<int>(_tournylists.size()))
            return {};
        return gridItem_TournamentListItem::Build(_scroll, _tournylists[static_cast<size_t>(index)]);
    });
    _buttonCloseDetail.OnClick(this, &TournamentTicketBoxDetailPanel::OnClickCloseDetailButton);
}

// Prepares the panel for one ticket and then activates it. Titles know two cases: Satellite has
// its own, the other kinds share the regular one.
void TournamentTicketBoxDetailPanel::SetTicketDetailList(TicketKind kind, int32_t ticketNo) {
    _textTitle.SetTerm(kind == TicketKind::Satellite ? "common_tournament_satellite" : "common_tournament_regular");
    // Must be stored before SetActive(true), because OnEnable sends this number in its request.
    _ticketNum = ticketNo;
    // Clears the previous ticket's tournaments. The "no data" text is hidden as well, since an
    // empty list means nothing until slot_OnUpdateList has an answer.
    _tournylists.clear();
    _scroll.SetCount(0);
    _goNoDataText.SetActive(false);
    SetActive(true);
}

// Connects first, so the answer to the request below finds its slot. What starts here is undone in
// OnDisable, and the two must stay paired.
void TournamentTicketBoxDetailPanel::OnEnable() {
    SignalManager::Connect(stringSignalUpdateTicketDetailList, this,
                           &TournamentTicketBoxDetailPanel::slot_OnUpdateList);
    _subscription.Begin(&NetworkManager::lcs_tgm_P_MTT_Ticket_View_Lists_End_REQ);
    NetworkManager::Instance().lcs_tgm_P_Ticket_Tourneys_REQ(_ticketNum);
}

void TournamentTicketBoxDetailPanel::OnDisable() {
    _subscription.End();
    SignalManager::Disconnect(stringSignalUpdateTicketDetailList, this,
                              &TournamentTicketBoxDetailPanel::slot_OnUpdateList);
}

// The view keeps its scroll position: a longer list grows at the bottom, a shorter one loses rows at the top.
void TournamentTicketBoxDetailPanel::slot_OnUpdateList(const JQVariant& bag) {
    const auto* list = bag.GetObject<std::vector<_s_list_info>>("change_Info");
    if (!list)
        return;
    _tournylists = *list;
    _scroll.SetCount(static_cast<int>(_tournylists.size()));
    _scroll.Refresh();
    _goNoDataText.SetActive(_tournylists.empty());
}

void TournamentTicketBoxDetailPanel::OnClickCloseDetailButton() {
    UIUtil::PlayClick();
    if (TournamentTicketBoxPopup* box = OpenBox())
        box->CloseDetail();
}

void gridItem_TicketBox::Awake() {
    _buttonEnter.OnClick(this, [this] {
        UIUtil::PlayClick();
        // The handlers read _info at the click, so a refilled row acts on its present ticket. Rows
        // filled from _lists have a valid kind; Normal is just the fallback the optional needs.
        if (TournamentTicketBoxPopup* box = OpenBox())
            box->ClickChannel(TicketTabOf(_info._ticket_buyin).value_or(TicketKind::Normal), _info._ticket_no);
    });
    // A live-event ticket is redeemed at the event itself: its button shows the serial to present there.
    const auto showSerial = [this] {
        UIUtil::PlayClick();
        if (TournamentTicketBoxPopup* box = OpenBox())
            box->ShowTicketInfo(_info._ticket_serial);
    };
    _buttonInfo.OnClick(this, showSerial);
    _goLiveEventButton.OnClick(this, showSerial);
}

// Fills the row and may be called again on one already in use. Live-event tickets swap the normal
// part and the count for their own part and button.
void gridItem_TicketBox::Set(int index, const P_Ticket_List& ticket) {
    _index = index;
    _info = ticket;
    Root().SetName("Ticket_" + QString::number(ticket._ticket_no));
    const bool isLive = TicketTabOf(ticket._ticket_buyin) == TicketKind::LiveEvent;
    _goNormal.SetActive(!isLive);
    _goTicketCount.SetActive(!isLive);
    _goLive.SetActive(isLive);
    _goLiveEventButton.SetActive(isLive);
    _textTicketName.SetText(ticket._ticket_name);
    _textCount.SetText("x " + QString::number(ticket._ticket_cnt));
    // No end date means the ticket does not expire, so nothing is counted. With a date, an active
    // row starts counting here; an inactive one waits for OnEnable.
    if (ticket._end_date.isEmpty())
        _textExpireTime.SetTerm("clubgame_unlimited");
    else if (IsActive())
        StartCountdown();
}

void gridItem_TicketBox::OnEnable() {
    if (!_info._end_date.isEmpty())
        StartCountdown();
}

// Stops the earlier routine first, so a refilled row does not have two of them writing the same
// label.
void gridItem_TicketBox::StartCountdown() {
    _countdown.Stop();
    _countdown = StartRoutine(RefreshRemainTime());
}

// False once there is nothing more to count: expired, or no date.
bool gridItem_TicketBox::SetRemainTime() {
    const std::optional<std::chrono::milliseconds> left =
        TicketTimeLeft(_info._end_date, GlobalFunction::GetCurrentUTCTime());
    if (!left)
        return false;
    // Expired from its very moment: the last second does not read "0" for a second more.
    if (left->count() < 0) {
        // At exactly 0 ms left the time is still printed; from -1 ms on the row reads expired and
        // the countdown ends.
        _textExpireTime.SetTerm("common_expired");
        return false;
    }
    _textExpireTime.SetText(GlobalFunction::GetRemainTimeString(*left));
    return true;
}

// Writes the label before each wait, and ends by itself when SetRemainTime returns false. Ten
// passes a second keep the change to expired within about 0.1 s of the moment.
Routine gridItem_TicketBox::RefreshRemainTime() {
    while (SetRemainTime())
        co_await Seconds(kRefreshSeconds);
}
