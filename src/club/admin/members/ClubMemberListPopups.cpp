// The club's member register: the hosts' list of every member with the applications to join, and an agent's list of
// his own downline. Both page through the server 40 members at a time, sorted by one of six measures.

#include "club/admin/members/ClubMemberRow.h"
#include "club/core/ClubScreens.h"
#include "engine/services/Terms.h"
#include "framework/ErrorMessages.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/lists/PagedList.h"
#include "framework/lists/PagedRows.h"
#include "framework/widgets/ComboBox.h"
#include "net/NetworkManager.h"
#include "protocol/club/ClubChipMessages.h"
#include "protocol/club/ClubMemberMessages.h"
#include "protocol/ids/lcs_club.h"

namespace {

constexpr int kPageRows = 40;
// The members tab asks its first page a moment after it comes to the front.
constexpr double kFirstPageDelay = 0.01;
constexpr auto kMemberRow = "Popup/Club/rows/ClubAdminMemberRow";
constexpr auto kApplicantRow = "Popup/Club/rows/ClubAdminApplicantRow";

gridItem_ClubMember::Shown ShownOf(const _s_club_member& row) {
    return {row.user_no, row.user_name,  row.uid,         row.country_code,
            row.level,   row.user_image, row.order_value, row.order_value_date};
}

gridItem_ClubMember::Shown ShownOf(const _s_club_agent_members& row) {
    return {row.user_no,          row.name,     row.uid, row.countrycode, row.level, row.member_img,
            row.orderfield_value, row.last_date};
}

// The search field, its clear button and the sort box over a member list; any change reloads the list.
class MemberListControls {
public:
    template <class Owner>
    void Wire(Owner* owner, InputField input, Button search, Button cancel, ComboBox* sort,
              std::function<void()> reload) {
        _input = input;
        _cancel = cancel;
        _sort = sort;
        _sort->OnChangeValue(owner, [reload] { reload(); });
        search.OnClick(owner, [reload] {
            UIUtil::PlayClick();
            reload();
        });
        input.OnChanged(owner, [this](const QString& text) { _cancel.SetActive(!text.isEmpty()); });
        cancel.OnClick(owner, [this, reload] {
            UIUtil::PlayClick();
            _input.SetText({});
            reload();
        });
    }

    // Empties the field, as on showing the list.
    void Clear() {
        _input.SetText({});
        _cancel.SetActive(false);
    }

    // What the next first page asks; the later pages of that list ask the same.
    void Take() {
        _search = _input.Text();
        _measure = std::max(0, _sort->GetSelectIndex());
        _order = static_cast<uint8_t>(_sort->GetSortOrder());
    }

    const QString& Search() const { return _search; }
    int Measure() const { return _measure; }
    QString OrderField() const { return ClubMemberOrderField(_measure); }
    uint8_t Order() const { return _order; }

private:
    InputField _input;
    Button _cancel;
    ComboBox* _sort = nullptr;
    QString _search;
    int _measure = 0;
    uint8_t _order = static_cast<uint8_t>(SortOrder::AscendingOrder);
};

// The page being waited for. Club answers come in the order they were asked, and the overlay holds the screen until
// they do, so the one answer awaited is the latest ask's.
struct Awaited {
    std::optional<PageAsk> ask;

    template <class Entry>
    void Take(PagedList<Entry>& list, std::vector<Entry> rows, std::optional<int64_t> total, bool refused) {
        if (!ask)
            return;
        const PageAsk answered = *ask;
        ask.reset();
        if (refused)
            list.Fail(answered);
        else
            list.Append(answered, std::move(rows), total);
    }
};

// "Members : 85", the count without digit groups.
void ShowMemberCount(const Label& label, int count) {
    label.SetText(QString("%1 : %2").arg(Terms::Get("club_member")).arg(count));
}

} // namespace

// Either member list: its club's home is asked again when the player closes it, by its button or the back key.
class ClubMemberListPopupBase : public InstantiatePopup {
public:
    void ClosePopup() override {
        if (IsClose())
            return;
        InstantiatePopup::ClosePopup();
        NetworkManager::Instance().lcs_club_P_Club_Main_View_REQ(_clubNumber);
    }

    // Closed with everything else, as when a table opens: the answer would bring the club's home back on top.
    void Dismiss() override { InstantiatePopup::ClosePopup(); }

protected:
    void WireClose(const Button& close) {
        close.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    int32_t _clubNumber = 0;
};

// --- The hosts' list (members and applicants)

class ClubMemberListAdminPopup final : public ClubMemberListPopupBase, public ClubMemberListScreen {
public:
    ClubMemberListAdminPopup() : _members(kPageRows, PageEnd::LastPage, [this](PageAsk ask) { AskMembers(ask); }) {}

    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        _clubNumber = GetParam().GetInt("ClubNumber");
        ShowTab(_tabs.Selected() == 1 ? 1 : 0);
        return true;
    }

    void SendInfoReq() override {
        if (_tab == 0)
            SendMembersReq();
        else
            SendApplicantsReq();
    }

    void SendMembersReq() override {
        SignalManager::Connect(stringSignalGetClubMemberListInfo, this, &ClubMemberListAdminPopup::OnMemberList);
        _controls.Take();
        _awaited.ask.reset();
        _total = 0;
        // The rows shown stay, where they are, until the first page's answer takes their place.
        _members.ReloadInPlace();
    }

private:
    void Awake() override {
        _scroll.OnFillRow(this, &ClubMemberListAdminPopup::FillMember);
        _scroll.OnBottomReached(this, [this] { _members.Next(); });
        _scrollApplicants.OnFillRow(this, &ClubMemberListAdminPopup::FillApplicant);
        _controls.Wire(this, _inputMemberNickname, _buttonSearch, _goSearchCancelButton, _comboBoxFilter.Get(),
                       [this] { SendMembersReq(); });
        _tabs.OnChanged(this, [this](int index) { ShowTab(index); });
        WireClose(_buttonClose);
    }

    void OnDisable() override {
        SignalManager::Disconnect(stringSignalGetClubMemberListInfo, this, &ClubMemberListAdminPopup::OnMemberList);
        SignalManager::Disconnect(stringSignalGetClubApplicantsListInfo, this,
                                  &ClubMemberListAdminPopup::OnApplicantList);
    }

    // Each tab clicks as it comes to the front, also on opening.
    void ShowTab(int index) {
        UIUtil::PlayClick();
        _tab = index;
        _goMembersTab.SetActive(index == 0);
        _goApplicantsTab.SetActive(index == 1);
        if (index == 0) {
            SignalManager::Disconnect(stringSignalGetClubApplicantsListInfo, this,
                                      &ClubMemberListAdminPopup::OnApplicantList);
            _controls.Clear();
            Invoke("SendMembersReq", kFirstPageDelay, [this] { SendMembersReq(); });
        } else {
            CancelInvoke("SendMembersReq");
            SignalManager::Disconnect(stringSignalGetClubMemberListInfo, this, &ClubMemberListAdminPopup::OnMemberList);
            SendApplicantsReq();
        }
    }

    // Every page asks its full 40 rows, the last too: the server finds a page by its size, and a shorter last page
    // would be read from further up the list.
    void AskMembers(PageAsk ask) {
        _awaited.ask = ask;
        NetworkManager::Instance().lcs_club_P_Club_Counter_Main_REQ(
            _clubNumber, _controls.OrderField(), _controls.Order(), kPageRows, ask.page, _controls.Search());
    }

    void OnMemberList(const JQVariant& bag) {
        const auto* info = bag.GetObject<P_Club_Counter_Main_RES>("info_res");
        if (!info || info->club_no != _clubNumber)
            return;
        // Codes 1 and 2 are answers too; only a code that was shown as an error is a refusal.
        const bool refused = GlobalFunction::IsShownError(info->errCd);
        if (!refused)
            _total = info->counter_data.member_cnt;
        _awaited.Take(_members, info->member_data_list, std::optional<int64_t>(_total), refused);
        if (!refused) {
            // Under a search the club's total is not the number found, nor is one page of it: count what has been
            // loaded.
            ShowMemberCount(_textMemberCount, _controls.Search().isEmpty() ? _total : _members.Count());
        }
        ShowMembers();
    }

    // The row count changes without moving the scroll position, and the rows in view are filled again.
    void ShowMembers() { ShowPaged(_scroll, _goNoData, _members); }

    // The next page is asked at the view's bottom edge only, not as the last row comes into view: a re-sort keeps the
    // position, and its first page would otherwise ask the second at once.
    Node FillMember(int index) {
        const _s_club_member* member = _members.Find(index);
        if (!member)
            return {};
        const Node row = _scroll.NewRow(kMemberRow);
        if (auto* item = row.GetBehaviour<gridItem_ClubMember>())
            item->Set(_clubNumber, ShownOf(*member), _controls.Measure(), true);
        return row;
    }

    void SendApplicantsReq() {
        SignalManager::Connect(stringSignalGetClubApplicantsListInfo, this, &ClubMemberListAdminPopup::OnApplicantList);
        NetworkManager::Instance().lcs_club_P_Club_Applicants_REQ(_clubNumber);
    }

    void OnApplicantList(const JQVariant& bag) {
        const auto* info = bag.GetObject<P_Club_Applicants_RES>("info_res");
        if (!info || info->club_no != _clubNumber)
            return;
        _applicants = info->listdata;
        _scrollApplicants.SetCount(int(_applicants.size()));
        _goNoDataApplicants.SetActive(_applicants.empty());
    }

    Node FillApplicant(int index) {
        if (index < 0 || index >= std::ssize(_applicants))
            return {};
        const Node row = _scrollApplicants.NewRow(kApplicantRow);
        if (auto* item = row.GetBehaviour<gridItem_ClubApplicants>())
            item->Set(_clubNumber, _applicants[index]);
        return row;
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(ToggleGroup, _tabs);
    UI_FIELD(Node, _goMembersTab);
    UI_FIELD(Node, _goApplicantsTab);
    UI_FIELD(InputField, _inputMemberNickname);
    UI_FIELD(Button, _buttonSearch);
    UI_FIELD(Button, _goSearchCancelButton);
    UI_FIELD(ComboBox, _comboBoxFilter);
    UI_FIELD(Label, _textMemberCount);
    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goNoData);
    UI_FIELD(ListView, _scrollApplicants);
    UI_FIELD(Node, _goNoDataApplicants);

    int _tab = -1;
    int32_t _total = 0;
    MemberListControls _controls;
    PagedList<_s_club_member> _members;
    Awaited _awaited;
    std::vector<_s_club_applicants> _applicants;
};

REGISTER_BEHAVIOUR(ClubMemberListAdminPopup);

// --- An agent's downline

class ClubMemberListAgentPopup final : public ClubMemberListPopupBase, public ClubReloadableScreen {
public:
    ClubMemberListAgentPopup() : _members(kPageRows, PageEnd::EmptyPage, [this](PageAsk ask) { AskMembers(ask); }) {}

    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        _clubNumber = GetParam().GetInt("ClubNumber");
        _userNumber = GetParam().GetLong("UserNumber");
        const bool* showProfile = GetParam().GetObject<bool>("showProfile");
        _showProfile = !showProfile || *showProfile;
        _goSearchCancelButton.SetActive(false);
        SendInfoReq();
        return true;
    }

    void SendInfoReq() override {
        SignalManager::Connect(stringSignalGetClubMemberAgentDownlineListInfo, this,
                               &ClubMemberListAgentPopup::OnMemberList);
        _controls.Take();
        _awaited.ask.reset();
        // The rows shown stay, where they are, until the first page's answer takes their place.
        _members.ReloadInPlace();
    }

private:
    void Awake() override {
        _scroll.OnFillRow(this, &ClubMemberListAgentPopup::FillMember);
        _scroll.OnBottomReached(this, [this] { _members.Next(); });
        _controls.Wire(this, _inputMemberNickname, _buttonSearch, _goSearchCancelButton, _comboBoxFilter.Get(),
                       [this] { SendInfoReq(); });
        WireClose(_buttonClose);
    }

    void OnDisable() override {
        SignalManager::Disconnect(stringSignalGetClubMemberAgentDownlineListInfo, this,
                                  &ClubMemberListAgentPopup::OnMemberList);
    }

    void AskMembers(PageAsk ask) {
        _awaited.ask = ask;
        NetworkManager::Instance().lcs_club_P_Club_Agent_Members_REQ(_clubNumber, _userNumber, _controls.OrderField(),
                                                                     _controls.Order(), kPageRows, ask.page,
                                                                     _controls.Search());
    }

    void OnMemberList(const JQVariant& bag) {
        const auto* info = bag.GetObject<P_Club_Agent_Members_RES>("info_res");
        if (!info || info->club_no != _clubNumber)
            return;
        // There is no total: only a page that brings nobody ends the list.
        // Codes 1 and 2 are answers too; only a code that was shown as an error is a refusal.
        const bool refused = GlobalFunction::IsShownError(info->errCd);
        _awaited.Take(_members, info->data, std::nullopt, refused);
        // The rows loaded so far: the latest page alone would read 0 under the 45 members that an empty last page
        // ends.
        if (!refused)
            ShowMemberCount(_textMemberCount, _members.Count());
        ShowMembers();
    }

    void ShowMembers() { ShowPaged(_scroll, _goNoData, _members); }

    Node FillMember(int index) {
        return PagedRow<gridItem_ClubMember>(_scroll, _members, index, kMemberRow,
                                             [this](gridItem_ClubMember& item, const _s_club_agent_members& member) {
                                                 item.Set(_clubNumber, ShownOf(member), _controls.Measure(),
                                                          _showProfile);
                                             });
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(InputField, _inputMemberNickname);
    UI_FIELD(Button, _buttonSearch);
    UI_FIELD(Button, _goSearchCancelButton);
    UI_FIELD(ComboBox, _comboBoxFilter);
    UI_FIELD(Label, _textMemberCount);
    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goNoData);

    int64_t _userNumber = 0;
    bool _showProfile = true;
    MemberListControls _controls;
    PagedList<_s_club_agent_members> _members;
    Awaited _awaited;
};

REGISTER_BEHAVIOUR(ClubMemberListAgentPopup);
