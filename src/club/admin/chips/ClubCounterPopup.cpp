// The club's cash desk: its members by chip balance, ticked to send chips out or claim them back.

#include "boot/AccountManager.h"
#include "boot/views/GameUIManager.h"
#include "club/admin/ClubRequestFit.h"
#include "club/admin/chips/ClubChipAmounts.h"
#include "club/admin/members/ClubMemberRow.h"
#include "club/admin/records/ClubRecordList.h"
#include "club/core/ClubManager.h"
#include "club/core/ClubScreens.h"
#include "engine/services/Terms.h"
#include "framework/ErrorMessages.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/lists/PagedList.h"
#include "framework/lists/PagedRows.h"
#include "framework/text/MoneyText.h"
#include "framework/widgets/ComboBox.h"
#include "lobby/shell/LobbyController.h"
#include "net/NetworkManager.h"
#include "protocol/club/ClubChipMessages.h"
#include "protocol/ids/lcs_club.h"

namespace {

constexpr int kPageRows = 40;
// The member tab asks its first page a moment after it is shown.
constexpr double kFirstPageDelay = 0.01;
constexpr auto kMemberRow = "Popup/Club/rows/ClubAdminMemberRow";

} // namespace

class ClubCounterPopup final : public InstantiatePopup, public ClubReloadableScreen {
public:
    ClubCounterPopup() : _members(kPageRows, PageEnd::LastPage, [this](PageAsk ask) { AskMembers(ask); }) {}

    // Opened again while open, it only shows itself. It keeps its club too, since the ticks are that club's members.
    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        if (_clubNumber != 0)
            return true;
        _clubNumber = GetParam().GetInt("ClubNumber");
        OnMembersTabShown();
        return true;
    }

    // However it closes, back in the lobby the club's home is read again; at a club table there is none to refresh.
    void ClosePopup() override {
        if (IsClose())
            return;
        InstantiatePopup::ClosePopup();
        const LobbyController* lobby = GameUIManager::Instance().GetLobbyUI();
        if (lobby && lobby->IsShow())
            NetworkManager::Instance().lcs_club_P_Club_Main_View_REQ(_clubNumber);
    }

    void SendInfoReq() override {
        SignalManager::Connect(stringSignalGetClubCounterMainInfo, this, &ClubCounterPopup::OnMemberList);
        // Further pages ask with the words of their first page, not with what the field holds by then: a word typed
        // but not yet searched would append another search's members under this search's count.
        _search = _inputSearchMember.Text();
        _order = static_cast<uint8_t>(_comboBoxFilter->GetSortOrder());
        _asked.reset();
        // The rows shown stay, where they are, until the first page's answer takes their place.
        _members.ReloadInPlace();
    }

private:
    void Awake() override {
        // The trade records, in place of the members; each tab starts over each time it is shown.
        const auto showTrade = [this](bool trade) {
            _goMembersTab.SetActive(!trade);
            _tradeRecords->SetActive(trade);
            _buttonTradeTab.SetActive(!trade);
            _buttonMembersTab.SetActive(trade);
            _textTitle.SetTerm(trade ? "counter_tab_trade" : "counter_title");
            if (!trade)
                return OnMembersTabShown();
            UIUtil::PlayClick();
            _tradeRecords->Start(_clubNumber, {.isCounterTab = true});
        };
        _buttonTradeTab.OnClick(this, [showTrade] { showTrade(true); });
        _buttonMembersTab.OnClick(this, [showTrade] { showTrade(false); });
        _scroll.OnFillRow(this, &ClubCounterPopup::FillMember);
        // Only the bottom edge asks for the next page: a row coming into view does not, so a list reloaded where the
        // player left it waits for the player to reach its bottom again.
        _scroll.OnBottomReached(this, [this] { _members.Next(); });
        // The balances come smallest first until the player turns the arrow: the box's own order at its creation.
        _comboBoxFilter->OnChangeValue(this, [this] { SendInfoReq(); });
        _buttonSearch.OnClick(this, [this] {
            UIUtil::PlayClick();
            SendInfoReq();
        });
        _inputSearchMember.OnChanged(this,
                                     [this](const QString& text) { _goSearchCancelButton.SetActive(!text.isEmpty()); });
        _goSearchCancelButton.OnClick(this, [this] {
            UIUtil::PlayClick();
            _inputSearchMember.SetText({});
            SendInfoReq();
        });
        // The master buys the club's chips with his jewels, at the last rate the server gave.
        _goChipsButton.OnClick(this, [this] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowClubExchangeChipPopup(
                _clubNumber, AccountManager::Instance().GetCurrency(_e_currency::jewel),
                ClubManager::Instance().chipExchangeRate);
        });
        _buttonSendOut.OnClick(this, [this] { Start(lcs_club::Club_Counter_Send_Out_REQ); });
        _buttonClaimBack.OnClick(this, [this] { Start(lcs_club::Club_Counter_Claim_Back_REQ); });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    void OnMembersTabShown() {
        UIUtil::PlayClick();
        _goSearchCancelButton.SetActive(false);
        _inputSearchMember.SetText({});
        Invoke("SendInfoReq", kFirstPageDelay, [this] { SendInfoReq(); });
    }

    void OnDisable() override {
        SignalManager::Disconnect(stringSignalGetClubCounterMainInfo, this, &ClubCounterPopup::OnMemberList);
    }

    void AskMembers(PageAsk ask) {
        _asked = ask;
        // Every page asks its full 40 rows, the last too: the server finds a page by its size, and a shorter last
        // page would be read from further up the list.
        NetworkManager::Instance().lcs_club_P_Club_Counter_Main_REQ(_clubNumber, "chip", _order, kPageRows, ask.page,
                                                                    _search);
    }

    void OnMemberList(const JQVariant& bag) {
        const auto* info = bag.GetObject<P_Club_Counter_Main_RES>("info_res");
        if (!info || info->club_no != _clubNumber || !_asked)
            return;
        const PageAsk ask = *_asked;
        _asked.reset();
        // Codes 1 and 2 are answers too; only a code that was shown as an error is a refusal.
        if (GlobalFunction::IsShownError(info->errCd))
            return _members.Fail(ask);
        const _s_club_counter& counter = info->counter_data;
        _goChipsButton.SetActive(counter.level == "S");
        ClubInfo* club = ClubManager::Instance().GetClub(_clubNumber);
        if (!club)
            return _members.Fail(ask);
        club->SetClubChips(counter.club_chip, counter.seq);
        club->SetAgentChips(counter.club_agent_chip, counter.club_agent_chip_seq);
        club->commission = counter.comm;
        const bool isAgent = club->memberType == ClubMemberType::Agent;
        _textClubOrAgentChips.SetText(
            GlobalFunction::DisplayClubChipText(isAgent ? counter.club_agent_chip : counter.club_chip));
        _textAllMembersChips.SetText(GlobalFunction::DisplayClubChipText(counter.member_chip));
        _total = counter.member_cnt;
        _members.Append(ask, info->member_data_list, std::optional<int64_t>(_total));
        ShowMembers();
    }

    // The row count changes without moving the scroll position, and the rows in view are bound again.
    void ShowMembers() {
        // Under a search, what has been found so far: the last answer alone is 10 rows after 40 of 50 hits.
        const int shown = _search.isEmpty() ? _total : _members.Count();
        _textMemberCount.SetText(QString::number(shown));
        ShowPaged(_scroll, _goNoData, _members);
    }

    Node FillMember(int index) {
        const _s_club_member* member = _members.Find(index);
        if (!member)
            return {};
        const Node row = _scroll.NewRow(kMemberRow);
        if (auto* item = row.GetBehaviour<gridItem_ClubMember>()) {
            // Picture, nickname, id and chips: the counter's rows carry no flag and no role.
            item->Set(_clubNumber, {member->user_no, member->user_name, member->uid, {}, {}, member->user_image}, -1,
                      false);
            item->SetChips(member->order_value);
            item->SetTicked(std::ranges::find(_ticked, member->user_no) != _ticked.end(),
                            [this](int64_t userNumber, bool ticked) { Tick(userNumber, ticked); });
        }
        return row;
    }

    // Ticks belong to members, in the order they were ticked, whatever the sort or the search.
    void Tick(int64_t userNumber, bool ticked) {
        const auto found = std::ranges::find(_ticked, userNumber);
        if (ticked && found == _ticked.end())
            _ticked.push_back(userNumber);
        else if (!ticked && found != _ticked.end())
            _ticked.erase(found);
    }

    void Start(uint32_t message) {
        UIUtil::PlayClick();
        const QString list = ClubChipAmounts::MemberList(_ticked);
        if (list.isEmpty()) {
            PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("counter_selectmember"));
            return;
        }
        P_Club_Counter_Send_Out_REQ request;
        request.club_no = _clubNumber;
        request.usernamelist = list;
        if (!FitsOneFrame(request)) {
            PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("counter_too_many"));
            return;
        }
        _ticked.clear();
        _inputSearchMember.SetText({});
        // The rows in view stay until the reload's answer, with their ticks cleared.
        _scroll.Refresh();
        SendInfoReq();
        NetworkManager::Instance().lcs_club_P_Club_Counter_Send_Out_REQ(_clubNumber, list, message);
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Label, _textTitle);
    UI_FIELD(Button, _buttonTradeTab);
    UI_FIELD(Button, _buttonMembersTab);
    UI_FIELD(Node, _goMembersTab);
    UI_FIELD(ClubRecordList, _tradeRecords);
    UI_FIELD(Label, _textClubOrAgentChips);
    UI_FIELD(Button, _goChipsButton);
    UI_FIELD(Label, _textAllMembersChips);
    UI_FIELD(InputField, _inputSearchMember);
    UI_FIELD(Button, _buttonSearch);
    UI_FIELD(Button, _goSearchCancelButton);
    UI_FIELD(ComboBox, _comboBoxFilter);
    UI_FIELD(Label, _textMemberCount);
    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goNoData);
    UI_FIELD(Button, _buttonSendOut);
    UI_FIELD(Button, _buttonClaimBack);

    int32_t _clubNumber = 0;
    QString _search;
    uint8_t _order = static_cast<uint8_t>(SortOrder::DescendingPower);
    int32_t _total = 0;
    PagedList<_s_club_member> _members;
    std::optional<PageAsk> _asked;
    std::vector<int64_t> _ticked;
};

REGISTER_BEHAVIOUR(ClubCounterPopup);
