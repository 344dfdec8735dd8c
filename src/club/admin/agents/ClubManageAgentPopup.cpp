// One agent as the club's hosts manage him: which members are in his downline, and the chips granted to him and
// claimed back from him.

#include "club/admin/ClubRequestFit.h"
#include "club/admin/agents/DownlineSelection.h"
#include "club/admin/members/ClubMemberRow.h"
#include "club/core/ClubManager.h"
#include "club/core/ClubScreens.h"
#include "engine/services/Terms.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/lists/PagedList.h"
#include "framework/lists/PagedRows.h"
#include "framework/text/MoneyText.h"
#include "net/NetworkManager.h"
#include "protocol/club/ClubMemberMessages.h"

#include <map>

namespace {

// Both lists hold pages of this size and both requests send it, so the page numbers count the same
// rows on each side.
constexpr int kPageRows = 40;
// The downline asks its first page a moment after it comes to the front.
constexpr double kFirstPageDelay = 0.01;
constexpr auto kMemberRow = "Popup/Club/rows/ClubAdminMemberRow";
constexpr auto kCreditRow = "Popup/Club/rows/ClubAdminGrantCreditRow";
// The two record types that gridItem_GrantCredit puts a word to.
constexpr int32_t kSentToAgent = 10407;
constexpr int32_t kClaimedFromAgent = 10409;

} // namespace

// The rows decide who is listed and the marks decide only the digit. Rows 7, 9 and 12 with marks 7
// true and 9 false give "7,1|9,0|12,0"; a mark whose member is not among the rows is left out, and
// no rows give an empty string.
QString DownlineSelection(const std::vector<_s_club_agent_downline_members>& rows,
                          const std::map<int64_t, bool>& inDownline) {
    QStringList entries;
    for (const _s_club_agent_downline_members& row : rows) {
        const auto mark = inDownline.find(row.user_no);
        entries += QString::number(row.user_no) + ',' + (mark != inDownline.end() && mark->second ? '1' : '0');
    }
    return entries.join('|');
}

// One grant to the agent, or one claim from him.
class gridItem_GrantCredit final : public Behaviour {
public:
    void Set(int index, const _s_club_agent_grantcredit& record) {
        // Striping goes by list position: rows 0 and 2 are plain, 1 and 3 alternate.
        Root().Set("alternate", index % 2 == 1);
        _textNickname.SetText(record.name);
        if (record.type == kSentToAgent)
            _textType.SetTerm("common_send");
        else if (record.type == kClaimedFromAgent)
            _textType.SetTerm("common_claim");
        _textChips.SetText(GlobalFunction::DisplayClubChipText(record.chip));
        _textDate.SetText(record.date);
    }

private:
    UI_FIELD(Label, _textNickname);
    UI_FIELD(Label, _textType);
    UI_FIELD(Label, _textChips);
    UI_FIELD(Label, _textDate);
};

REGISTER_BEHAVIOUR(gridItem_GrantCredit);

// Two tabs share the popup, each with a PagedList, a pending ask and a signal handler of its own.
// A send method connects the handler and reloads the list, the list calls its Ask method for a
// page, and the answer comes back as a signal that is matched to the pending ask. Showing one tab
// disconnects the other's handler. Ticks change only _marks until Save sends them.
class ClubManageAgentPopup final : public InstantiatePopup, public ClubReloadableScreen {
public:
    // The lists do no network work themselves: they call back here when they need a page. The
    // callbacks hold this popup's address, which is valid because the lists are its members.
    ClubManageAgentPopup()
        : _downline(kPageRows, PageEnd::EmptyPage, [this](PageAsk ask) { AskDownline(ask); }),
          _credit(kPageRows, PageEnd::EmptyPage, [this](PageAsk ask) { AskCredit(ask); }) {}

    // The parameters are read before ShowTab, because the requests it starts carry the club and
    // user numbers.
    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        _clubNumber = GetParam().GetInt("ClubNumber");
        _userNumber = GetParam().GetLong("UserNumber");
        _agentRakebackPer = GetParam().GetInt("AgentRakebackPer");
        _textRakebackRate.SetText(QString::number(_agentRakebackPer));
        const ClubInfo* club = ClubManager::Instance().GetClub(_clubNumber);
        // Only the club's master gets the edit button; when the club is not known it is hidden as
        // well.
        _buttonRakebackRateEdit.SetActive(club && club->memberType == ClubMemberType::Master);
        // Anything but the second tab, including no selection, falls back to the downline.
        ShowTab(_tabs.Selected() == 1 ? 1 : 0);
        return true;
    }

    // Reloads the page in front.
    void SendInfoReq() override {
        // Before the first ShowTab _tab is -1, so a reload asked that early sends nothing.
        if (_tab == 0)
            SendDownlineReq();
        else if (_tab == 1)
            SendCreditReq();
    }

private:
    void Awake() override {
        _scroll.OnFillRow(this, &ClubManageAgentPopup::FillMember);
        _scrollCredit.OnFillRow(this, &ClubManageAgentPopup::FillCredit);
        // Reaching the bottom asks for one further page; the list hands its number to AskDownline.
        _scroll.OnBottomReached(this, [this] { _downline.Next(); });
        _scrollCredit.OnBottomReached(this, [this] { _credit.Next(); });
        _tabs.OnChanged(this, [this](int index) { ShowTab(index); });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
        _buttonRakebackRateEdit.OnClick(this, [this] {
            UIUtil::PlayClick();
            // The rate passed on is the one this popup was opened with, since _agentRakebackPer is
            // set only in ShowPopup.
            PopupManager::Instance().ShowClubRakebackEditPopup(RakebackType::Agent, _clubNumber, _agentRakebackPer,
                                                               ClubManager::MIN_RAKE_RATE, ClubManager::MAX_RAKE_RATE,
                                                               _userNumber, {});
        });
        _buttonSearch.OnClick(this, [this] {
            UIUtil::PlayClick();
            SendDownlineReq();
        });
        // The cancel button is there only while the field holds text. Typing alone asks nothing:
        // the search button does.
        _inputMemberNickname.OnChanged(
            this, [this](const QString& text) { _goSearchCancelButton.SetActive(!text.isEmpty()); });
        // The field is emptied before the request, because SendDownlineReq reads the search from
        // it.
        _goSearchCancelButton.OnClick(this, [this] {
            UIUtil::PlayClick();
            _inputMemberNickname.SetText({});
            SendDownlineReq();
        });
        // The filter works on the server, so a change loads the list again from page 1, and that
        // answer replaces ticks not yet saved.
        _toggleShowOnlyCurrentDownline.OnChanged(this, [this](bool) { SendDownlineReq(); });
        _buttonSave.OnClick(this, [this] { Save(); });
        _buttonSendOut.OnClick(this, [this] {
            UIUtil::PlayClick();
            // The send-out draws on the club's chips, so nothing opens when the club is not known.
            if (const ClubInfo* club = ClubManager::Instance().GetClub(_clubNumber))
                PopupManager::Instance().ShowClubSendOutAndClaimBackToAgentPopup(
                    _clubNumber, _userNumber, club->GetClubChips(), ClubChipTransfer::SendOut);
        });
        // The answer opens the same popup with the agent's chips.
        _buttonClaimBack.OnClick(this, [this] {
            UIUtil::PlayClick();
            NetworkManager::Instance().lcs_club_P_Club_Get_AgentChip_REQ(_clubNumber, _userNumber);
        });
    }

    // Both handlers are dropped whichever tab is in front. The next SendDownlineReq or
    // SendCreditReq connects its own again.
    void OnDisable() override {
        SignalManager::Disconnect(stringSignalGetClubAgentDownlineListInfo, this, &ClubManageAgentPopup::OnDownline);
        SignalManager::Disconnect(stringSignalGetClubAgentGrantCreaditListInfo, this, &ClubManageAgentPopup::OnCredit);
    }

    void ShowTab(int index) {
        // Set first, so that SendInfoReq reloads the tab now being shown.
        _tab = index;
        _goDownlineTab.SetActive(index == 0);
        _goGrantCreditTab.SetActive(index == 1);
        if (index == 0) {
            SignalManager::Disconnect(stringSignalGetClubAgentGrantCreaditListInfo, this,
                                      &ClubManageAgentPopup::OnCredit);
            // The downline starts afresh each time it is shown, without a search.
            _inputMemberNickname.SetText({});
            _goSearchCancelButton.SetActive(false);
            Invoke("SendDownlineReq", kFirstPageDelay, [this] { SendDownlineReq(); });
        } else {
            // A switch made within the short delay would otherwise still run SendDownlineReq,
            // which connects OnDownline again and loads the downline behind this tab.
            CancelInvoke("SendDownlineReq");
            SignalManager::Disconnect(stringSignalGetClubAgentDownlineListInfo, this,
                                      &ClubManageAgentPopup::OnDownline);
            SendCreditReq();
        }
    }

    // --- Downline

    // Every first page carries what the screen shows: the toggle and the search field. Later pages ask the same.
    void SendDownlineReq() {
        SignalManager::Connect(stringSignalGetClubAgentDownlineListInfo, this, &ClubManageAgentPopup::OnDownline);
        // The filter and the search are copied before the reload, because AskDownline sends these
        // copies and not the widgets. Text typed later but not searched therefore stays out of
        // further pages.
        _onlyCurrent = _toggleShowOnlyCurrentDownline.IsOn() ? 1 : 0;
        _search = _inputMemberNickname.Text();
        _downlineAsk.reset();
        // The rows shown stay, where they are, until the first page's answer takes their place. A refused first page
        // leaves them in hand as they are in sight, and the next ask is page 1 again: emptied behind the view, a save
        // would refuse rows the player can see, and a further page would stand alone without the first.
        _downline.ReloadInPlace();
    }

    void AskDownline(PageAsk ask) {
        // Kept before sending: OnDownline takes the page number from here and drops an answer when
        // nothing is pending.
        _downlineAsk = ask;
        NetworkManager::Instance().lcs_club_P_Club_Manage_Agent_DownLine_REQ(_clubNumber, _userNumber, kPageRows,
                                                                             ask.page, _onlyCurrent, _search);
    }

    // Takes an answer only for this club and only while an ask is pending. The order matters: the
    // ask is cleared, a refusal is reported to the list, the rows are added, and only then do the
    // marks and the count change.
    void OnDownline(const JQVariant& bag) {
        const auto* info = bag.GetObject<P_Club_Manage_Agent_DownLine_RES>("info_res");
        if (!info || info->club_no != _clubNumber || !_downlineAsk)
            return;
        const PageAsk ask = *_downlineAsk;
        // Cleared before the outcome is looked at, so one ask takes one answer and a refusal
        // leaves nothing pending.
        _downlineAsk.reset();
        if (info->errCd != _e_lcs_err_t::no_error)
            return _downline.Fail(ask);
        // The server's marks count only for members not yet shown: a tick made on an earlier page stays.
        if (!_downline.Append(ask, info->listdata))
            return;
        // A new first page replaces the whole list, so its marks start again from the server's,
        // and unsaved ticks go.
        if (ask.page == 1)
            _marks.clear();
        // An insert that never overwrites. If page 1 brought member 7 as checked and the player
        // unticked him, page 2 bringing 7 again leaves him unticked.
        for (const _s_club_agent_downline_members& row : info->listdata)
            _marks.try_emplace(row.user_no, row.check == 1);
        // The server's figure, not a count of ticks: ticking a row does not change the label until
        // the next answer.
        _downlineCount = info->downline_cnt;
        ShowDownline();
    }

    // The row count changes without moving the scroll position, and the rows in view are filled again.
    void ShowDownline() {
        _textMembersCount.SetText(GlobalFunction::GroupDigits(_downlineCount));
        ShowPaged(_scroll, _goNoData, _downline);
    }

    // Runs for a row coming into view and again on a refill, so what it shows must come from
    // _downline and _marks, never from the row itself.
    Node FillMember(int index) {
        return PagedRow<gridItem_ClubMember>(
            _scroll, _downline, index, kMemberRow,
            [this](gridItem_ClubMember& item, const _s_club_agent_downline_members& member) {
                item.Set(_clubNumber,
                         {member.user_no, member.name, member.uid, member.countrycode, "R", member.member_img}, -1,
                         false);
                // The tick is written back by user number, not by row index, so it holds when the
                // row is used for another member or the list grows.
                item.SetTicked(_marks[member.user_no],
                               [this](int64_t userNumber, bool ticked) { _marks[userNumber] = ticked; });
            });
    }

    // Sends the state of every loaded member, ticked or not, rather than the changes alone.
    // Members on pages not yet loaded are not in the request.
    void Save() {
        UIUtil::PlayClick();
        if (_downline.Count() == 0) {
            PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("counter_selectmember"));
            return;
        }
        // Built to measure the request before sending; the send below is given the same three
        // values.
        P_Club_Edit_Agent_DownLine_REQ request;
        request.club_no = _clubNumber;
        request.target_no = _userNumber;
        request.sel = DownlineSelection(_downline.Entries(), _marks);
        if (!FitsOneFrame(request)) {
            PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("manageagent_too_many"));
            return;
        }
        NetworkManager::Instance().lcs_club_P_Club_Edit_Agent_DownLine_REQ(_clubNumber, _userNumber, request.sel);
    }

    // --- Chips granted and claimed back

    void SendCreditReq() {
        // The grant records have no filter, so a reload needs only the handler and a cleared ask.
        SignalManager::Connect(stringSignalGetClubAgentGrantCreaditListInfo, this, &ClubManageAgentPopup::OnCredit);
        _creditAsk.reset();
        _credit.ReloadInPlace();
    }

    void AskCredit(PageAsk ask) {
        // As in AskDownline, kept so that OnCredit knows which page the answer belongs to.
        _creditAsk = ask;
        NetworkManager::Instance().lcs_club_P_Club_Agent_GrantCredit_REQ(_clubNumber, _userNumber, kPageRows, ask.page);
    }

    void OnCredit(const JQVariant& bag) {
        const auto* info = bag.GetObject<P_Club_Agent_GrantCredit_RES>("info_res");
        if (!info || info->club_no != _clubNumber || !_creditAsk)
            return;
        // Copied out and then cleared, so a second answer to the same ask is dropped by the check
        // above.
        const PageAsk ask = *_creditAsk;
        _creditAsk.reset();
        // A first page starts the list again from its top; a further one adds its rows at the bottom.
        if (_credit.Append(ask, info->listdata) && ask.page == 1)
            _scrollCredit.ScrollToRow(0);
        ShowCredit();
    }

    void ShowCredit() { ShowPaged(_scrollCredit, _goNoDataCredit, _credit); }

    // The index goes along with the record because the striping depends on it.
    Node FillCredit(int index) {
        return PagedRow<gridItem_GrantCredit>(
            _scrollCredit, _credit, index, kCreditRow,
            [index](gridItem_GrantCredit& item, const _s_club_agent_grantcredit& record) { item.Set(index, record); });
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(ToggleGroup, _tabs);
    UI_FIELD(Label, _textRakebackRate);
    UI_FIELD(Button, _buttonRakebackRateEdit);
    UI_FIELD(Node, _goDownlineTab);
    UI_FIELD(Node, _goGrantCreditTab);
    UI_FIELD(InputField, _inputMemberNickname);
    UI_FIELD(Button, _buttonSearch);
    UI_FIELD(Button, _goSearchCancelButton);
    UI_FIELD(Toggle, _toggleShowOnlyCurrentDownline);
    UI_FIELD(Label, _textMembersCount);
    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goNoData);
    UI_FIELD(Button, _buttonSave);
    UI_FIELD(ListView, _scrollCredit);
    UI_FIELD(Node, _goNoDataCredit);
    UI_FIELD(Button, _buttonSendOut);
    UI_FIELD(Button, _buttonClaimBack);

    int32_t _clubNumber = 0;
    int64_t _userNumber = 0;
    int32_t _agentRakebackPer = 0;
    // 0 is the downline, 1 the grants and claims, -1 nothing shown yet.
    int _tab = -1;
    // With _search, the filter of the current list, fixed when its first page is asked and sent
    // with each page.
    uint8_t _onlyCurrent = 0;
    QString _search;
    int32_t _downlineCount = 0;
    PagedList<_s_club_agent_downline_members> _downline;
    // The page now awaited; empty means that an answer is ignored.
    std::optional<PageAsk> _downlineAsk;
    std::map<int64_t, bool> _marks; // by user number: in the agent's downline
    PagedList<_s_club_agent_grantcredit> _credit;
    std::optional<PageAsk> _creditAsk;
};

REGISTER_BEHAVIOUR(ClubManageAgentPopup);
