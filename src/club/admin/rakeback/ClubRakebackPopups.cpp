// Rakeback settlement: what each member (and, for the hosts, each agent) earned back in a period, ticked, changed if
// need be and paid out. The hosts pay from the club's pool, an agent from his own agent chips.

#include "boot/AccountManager.h"
#include "club/admin/ClubRequestFit.h"
#include "club/admin/common/PeriodPicker.h"
#include "club/admin/rakeback/ClubRakebackRow.h"
#include "club/core/ClubManager.h"
#include "club/core/ClubScreens.h"
#include "engine/services/Terms.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/lists/PagedList.h"
#include "framework/lists/PagedRows.h"
#include "framework/text/MoneyText.h"
#include "net/NetworkManager.h"
#include "protocol/club/ClubRakebackMessages.h"

namespace {

// Used both as the list's page size and in the member request, so that the two count pages alike.
constexpr int kPageRows = 40;
constexpr auto kRow = "Popup/Club/rows/ClubRakebackRow";

// Works for the member and the agent records alike, as both carry the four fields read here. The
// server's order is kept, which matters because ticks and amounts go by position.
template <class Record>
std::vector<RakebackRow> RowsOf(const std::vector<Record>& records) {
    std::vector<RakebackRow> rows;
    rows.reserve(records.size());
    for (const Record& record : records) {
        RakebackRow& row = rows.emplace_back(RakebackRow{record.user_no, record.name, record.level, record.rake_back});
        // Decided at compile time: a record type without this field still compiles, and its rows
        // keep the default of isLeave.
        if constexpr (requires { record.leave; })
            row.isLeave = record.leave == 1;
    }
    return rows;
}

} // namespace

// The common course of both settlements. A new period leads to SendInfoReq, the list asks for
// pages through AskPage, the answers come back as signals, and Receive appends their rows. Ticks
// and typed amounts live in _settlement, addressed by row position, so it must be cleared whenever
// the list starts again. The derived classes decide which tab is on, which chips pay and which
// answers are heard.
class ClubRakebackPopupBase : public InstantiatePopup, public ClubReloadableScreen {
public:
    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        _clubNumber = GetParam().GetInt("ClubNumber");
        DisplayClubChip(_clubNumber);
        // The answers are connected before the period is chosen, because that choice sets off the
        // first request through the period's change handler.
        ConnectAnswers();
        // Yesterday, whatever was on before.
        _period->Choose(0);
        return true;
    }

    // The payment's answer, or a new period or tab: the list again from its first page.
    void SendInfoReq() override {
        // The order matters. The ticks go first, since their positions would otherwise point at
        // new rows, and _asked is emptied before Reload, since Reload leads to AskPage, which
        // fills it again; emptied afterwards, the new request's own answer would be ignored.
        _settlement.Clear();
        _asked.reset();
        _rows.Reload();
        ShowRows();
    }

protected:
    // AskPage calls the virtual CurrentTab, which has no body in this class, so the list must not
    // ask for a page before the derived object is built.
    ClubRakebackPopupBase() : _rows(kPageRows, PageEnd::EmptyPage, [this](PageAsk ask) { AskPage(ask); }) {}

    // None means that no tab is switched on: AskPage then fails the page and OnConfirmSend pays
    // nothing.
    enum class Tab { None, Members, Agents };
    virtual Tab CurrentTab() const = 0;
    virtual void DisplayClubChip(int32_t clubNumber) = 0;
    virtual void ConnectAnswers() = 0;

    void Awake() override {
        _period->SetPresets(Periods::kStatistics, PeriodPicker::CalendarRange::SwitchesPresetsOff);
        _period->OnChanged(this, [this](const ChosenPeriod&) { SendInfoReq(); });
        _scroll.OnFillRow(this, &ClubRakebackPopupBase::FillRow);
        _scroll.OnBottomReached(this, [this] { _rows.Next(); });
        _toggleAll.OnChanged(this, [this](bool on) {
            // Receive turns this toggle off by itself when unticked rows arrive; going on here
            // would then untick every row.
            if (_quietToggle)
                return;
            // Only the rows loaded so far are ticked. With 40 rows loaded of 100, the sum and the
            // payment cover those 40.
            _settlement.TickAll(_rows.Entries(), on);
            _scroll.Refresh();
            ShowAmountToSend();
        });
        _buttonSend.OnClick(this, &ClubRakebackPopupBase::OnClickSendButton);
        _buttonExport.OnClick(this, &ClubRakebackPopupBase::OnClickExportExcel);
        _buttonGuide.OnClick(this, [] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowGuidePopup(GuidePopupType::Large, Terms::Get("rakeback_guide_title"),
                                                    Terms::Get("rakeback_guide_info"));
        });
        _buttonRecord.OnClick(this, [this] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowClubRakebackRecordPopup(_clubNumber, ClubRecordTitle::RakebackRecord);
        });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    // All four are dropped here although the agent's popup connects only the member pair, so a
    // derived class needs no clean-up of its own.
    void OnDisable() override {
        SignalManager::Disconnect(stringSignalGetClubRakebackMemberTotalInfo, this,
                                  &ClubRakebackPopupBase::OnMemberTotal);
        SignalManager::Disconnect(stringSignalGetClubRakebackMemberListInfo, this,
                                  &ClubRakebackPopupBase::OnMemberList);
        SignalManager::Disconnect(stringSignalGetClubRakebackAgentTotalInfo, this,
                                  &ClubRakebackPopupBase::OnAgentTotal);
        SignalManager::Disconnect(stringSignalGetClubRakebackAgentListInfo, this, &ClubRakebackPopupBase::OnAgentList);
    }

    // The answers are connected in pairs, total and list, so that ConnectAnswers of a derived
    // class can take just the tabs it has.
    void ConnectMemberAnswers() {
        SignalManager::Connect(stringSignalGetClubRakebackMemberTotalInfo, this, &ClubRakebackPopupBase::OnMemberTotal);
        SignalManager::Connect(stringSignalGetClubRakebackMemberListInfo, this, &ClubRakebackPopupBase::OnMemberList);
    }

    void ConnectAgentAnswers() {
        SignalManager::Connect(stringSignalGetClubRakebackAgentTotalInfo, this, &ClubRakebackPopupBase::OnAgentTotal);
        SignalManager::Connect(stringSignalGetClubRakebackAgentListInfo, this, &ClubRakebackPopupBase::OnAgentList);
    }

    // Totals are answered in order, so the last one shown is the latest period's.
    virtual void ShowTotal(int64_t total, int32_t /*downlineMaximum*/) {
        // The chips are read again with every total, since a payment changes them and the reload
        // after it comes through here.
        DisplayClubChip(_clubNumber);
        _textTotalRakeback.SetText(GlobalFunction::DisplayClubChipText(total));
    }

    int32_t _clubNumber = 0;
    UI_FIELD(Label, _textChips);
    UI_FIELD(PeriodPicker, _period);

private:
    void AskPage(PageAsk ask) {
        const ChosenPeriod& period = _period->Current();
        const Tab tab = CurrentTab();
        // The page is handed back to the list as failed and _asked stays as it was, so no answer
        // is waited for.
        if (!period.IsChosen() || tab == Tab::None)
            return _rows.Fail(ask);
        // Noted before sending, as Receive needs it to append the rows to the right page.
        _asked = ask;
        NetworkManager& network = NetworkManager::Instance();
        if (tab == Tab::Agents) {
            // The agents come in one answer.
            network.lcs_club_P_Club_RakeBack_Agent_Total_REQ(_clubNumber, period.from, period.to);
            // Only list requests are counted, because only list answers pass through Receive; the
            // totals do not.
            ++_pendingLists;
            network.lcs_club_P_Club_RakeBack_Agent_List_REQ(_clubNumber, period.from, period.to);
            return;
        }
        // Each page asks the total again with it.
        network.lcs_club_P_Club_RakeBack_Member_Total_REQ(_clubNumber, period.from, period.to);
        ++_pendingLists;
        network.lcs_club_P_Club_RakeBack_Member_List_REQ(_clubNumber, period.from, period.to, kPageRows, ask.page);
    }

    void OnMemberTotal(const JQVariant& bag) {
        const auto* info = bag.GetObject<P_Club_RakeBack_Member_Total_RES>("info_res");
        // A total that arrives after a switch to the other tab is dropped, so it cannot stand
        // above the wrong list.
        if (info && info->club_no == _clubNumber && CurrentTab() == Tab::Members)
            ShowTotal(info->total_rackback, info->downline_maximun_rakeback);
    }

    void OnMemberList(const JQVariant& bag) {
        const auto* info = bag.GetObject<P_Club_RakeBack_Member_List_RES>("info_res");
        // The tab is passed on and not tested here: an answer for a tab already left must still
        // lower _pendingLists, or the count would stay above 0 and every later list would be
        // ignored.
        if (info && info->club_no == _clubNumber)
            Receive(RowsOf(info->listdata), false, CurrentTab() == Tab::Members);
    }

    void OnAgentTotal(const JQVariant& bag) {
        const auto* info = bag.GetObject<P_Club_RakeBack_Agent_Total_RES>("info_res");
        if (info && info->club_no == _clubNumber && CurrentTab() == Tab::Agents)
            ShowTotal(info->total_rackback, 0);
    }

    void OnAgentList(const JQVariant& bag) {
        const auto* info = bag.GetObject<P_Club_RakeBack_Agent_List_RES>("info_res");
        if (info && info->club_no == _clubNumber)
            Receive(RowsOf(info->listdata), true, CurrentTab() == Tab::Agents);
    }

    void Receive(std::vector<RakebackRow> rows, bool isWhole, bool isOfThisTab) {
        // The server answers in order: only the answer to the latest list request counts.
        _pendingLists = std::max(0, _pendingLists - 1);
        // Two periods chosen quickly make two pending lists: the first answer leaves 1 and is
        // dropped, the second leaves 0 and is shown. The count is held at 0 or more, so an answer
        // nobody here asked for cannot upset it, and the empty _asked turns that answer away.
        if (_pendingLists > 0 || !_asked || !isOfThisTab)
            return;
        const PageAsk ask = *_asked;
        // Emptied before the rows are appended, so that a page asked for from within Append is not
        // wiped out afterwards.
        _asked.reset();
        // Noted now, because the rows are moved away in the next step.
        const bool brought = !rows.empty();
        // The agents come whole: a total of 0 ends paging.
        _rows.Append(ask, std::move(rows), isWhole ? std::optional<int64_t>(0) : std::nullopt);
        // A further page no longer empties the selection, since that undid every tick of the pages before; rows
        // that come unticked while all are ticked turn the toggle off without unticking the others.
        if (brought && _toggleAll.IsOn() && !_settlement.AreAllTicked(_rows.Entries())) {
            _quietToggle = true;
            _toggleAll.SetOn(false);
            _quietToggle = false;
        }
        ShowRows();
    }

    void ShowRows() {
        ShowPaged(_scroll, _goNoData, _rows);
        ShowAmountToSend();
    }

    // The tick and the amount come from _settlement and not from the row, so a row that is
    // scrolled away and filled again keeps what was ticked or typed.
    Node FillRow(int index) {
        return PagedRow<gridItem_ClubRakeback>(
            _scroll, _rows, index, kRow, [this, index](gridItem_ClubRakeback& item, const RakebackRow& row) {
                item.Set(
                    _clubNumber, index, row, _settlement.Amount(_rows.Entries(), index), _settlement.IsTicked(index),
                    [this](int position, bool selected) { OnSelectMember(position, selected); },
                    [this](int position, const QString& text) { OnInputMemberRakeback(position, text); });
            });
    }

    void OnSelectMember(int position, bool selected) {
        _settlement.Tick(_rows.Entries(), position, selected);
        ShowAmountToSend();
    }

    void OnInputMemberRakeback(int position, const QString& text) {
        // The position was fixed when the row was filled and the list may have become shorter
        // since. SetAmount does not get the rows, so the range is checked here.
        if (position < 0 || position >= _rows.Count())
            return;
        // Text that gives no amount leaves the earlier amount in force.
        if (const std::optional<int32_t> amount = RakebackAmounts::Typed(text))
            _settlement.SetAmount(position, *amount);
        ShowAmountToSend();
    }

    void ShowAmountToSend() {
        const int64_t sum = _settlement.Sum(_rows.Entries());
        _textRakebackToSend.SetText(GlobalFunction::DisplayClubChipText(sum));
        // Ticked rows whose amounts add up to 0 cannot be sent either.
        _buttonSend.SetDisable(sum == 0);
    }

    void OnClickSendButton() {
        UIUtil::PlayClick();
        // Worked out again from the rows and not taken from the label. The question names the
        // number of ticked rows and this sum.
        const int64_t sum = _settlement.Sum(_rows.Entries());
        if (_settlement.TickedCount() == 0 || sum == 0)
            return;
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::YESNO,
                                                Guarded([this](E_BUTTON_TYPE button) { OnConfirmSend(button); }),
                                                Format(Terms::Get("rakeback_send_info"), _settlement.TickedCount(),
                                                       GlobalFunction::DisplayClubChipText(sum)));
    }

    // The rows, ticks and amounts stay until the answer, which reloads them whether the payment went through or
    // not: emptied at Yes, the list stayed empty after a refused agent payment until another period or tab.
    void OnConfirmSend(E_BUTTON_TYPE button) {
        if (button != E_BUTTON_TYPE::Yes)
            return;
        // Built only at Yes, from the ticks as they are then. If the list was reloaded while the
        // question stood open, the ticks are gone and an empty selection stops the payment.
        const QString selection = _settlement.SelectionText(_rows.Entries());
        const Tab tab = CurrentTab();
        if (selection.isEmpty() || tab == Tab::None)
            return;
        const bool toAgents = tab == Tab::Agents;
        // This request only serves to measure the selection, for members and agents alike; the
        // calls below take the plain values. The text grows with each ticked row, and one too long
        // for a frame is refused whole, with the ticks kept so that some can be taken off.
        P_Club_RakeBack_REQ request;
        request.club_no = _clubNumber;
        request.sel = selection;
        if (!FitsOneFrame(request)) {
            PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("rakeback_too_many"));
            return;
        }
        if (toAgents)
            NetworkManager::Instance().lcs_club_P_Club_RakeBack_Agent_REQ(_clubNumber, selection);
        else
            NetworkManager::Instance().lcs_club_P_Club_RakeBack_REQ(_clubNumber, selection);
    }

    void OnClickExportExcel() {
        UIUtil::PlayClick();
        // The export takes its bounds from ExportBounds and not from the from and to of the
        // current period, which the lists use.
        const PeriodPicker::Bounds bounds = _period->ExportBounds();
        PopupManager::Instance().ShowClubDataExportPopup(ClubDataExportType::ClubRakeback, _clubNumber, bounds.from,
                                                         bounds.to, _period->FromText(), _period->ToText());
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Label, _textTotalRakeback);
    UI_FIELD(Toggle, _toggleAll);
    UI_FIELD(Label, _textRakebackToSend);
    UI_FIELD(Button, _buttonSend);
    UI_FIELD(Button, _buttonExport);
    UI_FIELD(Button, _buttonGuide);
    UI_FIELD(Button, _buttonRecord);
    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goNoData);

    PagedList<RakebackRow> _rows;
    // The page that was asked for and not yet answered; while it is empty, an arriving list is not
    // shown.
    std::optional<PageAsk> _asked;
    RakebackSettlement _settlement;
    // True only while Receive itself sets the toggle.
    bool _quietToggle = false;
    // List requests sent less list answers received. SendInfoReq must not reset it, because the
    // answers to the earlier requests still come and have to be counted off.
    int _pendingLists = 0;
};

// The hosts' settlement: members without an agent on one tab, the agents on the other, paid from the club's pool.
class ClubRakebackForAdminPopup final : public ClubRakebackPopupBase {
protected:
    // Read from the toggles at each call, so an answer is judged by the tab that is on when it
    // arrives. If both toggles were on, the members would win.
    Tab CurrentTab() const override {
        if (_toggleMember.IsOn())
            return Tab::Members;
        return _toggleAgent.IsOn() ? Tab::Agents : Tab::None;
    }

    void DisplayClubChip(int32_t clubNumber) override {
        // For a club that is not found, the label keeps its last text.
        if (const ClubInfo* club = ClubManager::Instance().GetClub(clubNumber))
            _textChips.SetText(GlobalFunction::DisplayClubChipText(club->GetClubChips()));
    }

    void ConnectAnswers() override {
        ConnectMemberAnswers();
        ConnectAgentAnswers();
    }

    void Awake() override {
        ClubRakebackPopupBase::Awake();
        // A new tab starts again at yesterday.
        _tabs.OnChanged(this, [this](int index) {
            // A negative index names no tab and starts nothing. For a real one, choosing the
            // period is also what reloads the list, through the period's change handler, so
            // SendInfoReq is not called here.
            if (index >= 0)
                _period->Choose(0);
        });
        _buttonAddChip.OnClick(this, [this] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowClubExchangeChipPopup(
                _clubNumber, AccountManager::Instance().GetCurrency(_e_currency::jewel),
                ClubManager::Instance().chipExchangeRate);
        });
    }

private:
    UI_FIELD(ToggleGroup, _tabs);
    UI_FIELD(Toggle, _toggleMember);
    UI_FIELD(Toggle, _toggleAgent);
    UI_FIELD(Button, _buttonAddChip);
};

// An agent's settlement: his downline, paid from his agent chips.
class ClubRakebackForAgentPopup final : public ClubRakebackPopupBase {
protected:
    // There are no tabs here, so the agent requests are never sent and no member answer is dropped
    // because of its tab.
    Tab CurrentTab() const override { return Tab::Members; }

    void DisplayClubChip(int32_t clubNumber) override {
        if (const ClubInfo* club = ClubManager::Instance().GetClub(clubNumber))
            _textChips.SetText(GlobalFunction::DisplayClubChipText(club->GetAgentChips()));
    }

    void ConnectAnswers() override { ConnectMemberAnswers(); }

    // The maximum comes with the member total, the only total this popup listens to; the 0 passed
    // along with the agents' total never gets here.
    void ShowTotal(int64_t total, int32_t downlineMaximum) override {
        ClubRakebackPopupBase::ShowTotal(total, downlineMaximum);
        // Only %1 is replaced and the last percent sign stays, so 30 is shown as 30%.
        _textDownlineMaxRakeback.SetText(QString("%1%").arg(downlineMaximum));
    }

private:
    UI_FIELD(Label, _textDownlineMaxRakeback);
};

REGISTER_BEHAVIOUR(ClubRakebackForAdminPopup);
REGISTER_BEHAVIOUR(ClubRakebackForAgentPopup);
