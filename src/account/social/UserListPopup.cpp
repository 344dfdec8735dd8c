#include "account/social/UserListPopup.h"

#include "boot/DataConstants.h"
#include "boot/GameConfig.h"
#include "boot/OverlaidWebCall.h"
#include "boot/WebApi.h"
#include "boot/tables/Countries.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "protocol/WireEnums.h"

REGISTER_BEHAVIOUR(UserListPopup);
REGISTER_BEHAVIOUR(gridItem_UserListItem);
REGISTER_BEHAVIOUR(UserListItem);

namespace {

using Tab = UserListPopup::E_PANEL_TYPE;
using UserListInfo = UserListPopup::UserListInfo;

constexpr int kPageRows = 30;
constexpr int kCellsPerRow = 3;

struct PanelKind {
    int operation;
    const char* countTerm; // with the count and the most there may be
    const char* emptyTerm; // the recommended tab has no text for an empty list
};

// By panel.
constexpr PanelKind kPanels[] = {
    {1006, nullptr, nullptr},
    {1007, nullptr, "playerlist_empty_recent"},
    {1008, "playerlist_tab_follower_info", "playerlist_empty_follower"},
    {1009, "playerlist_tab_block_info", "playerlist_empty_block"},
};

// By row of the sort box.
constexpr const char* kSortCodes[] = {"N", "L", "P"};

const PanelKind& KindOf(Tab panel) {
    return kPanels[static_cast<int>(panel)];
}

int RowsFor(int entries) {
    return (entries + kCellsPerRow - 1) / kCellsPerRow;
}

// Games played come with the recommended list only.
std::optional<std::vector<UserListInfo>> ReadUsers(const WebAnswer& answer, bool withGames) {
    const JsonReader reader = answer.Reader();
    std::vector<UserListInfo> users;
    if (answer.json.contains("list")) {
        for (const JsonReader& row : reader.List()) {
            // Read whole: user numbers pass 32 bits, and a cut one would open or pick another player.
            bool isNumber = false;
            const int64_t userNo = row.Text("uno").toLongLong(&isNumber);
            users.push_back({._userNo = isNumber ? userNo : 0,
                             ._level = row.Int("tier"),
                             ._userNick = row.Text("nick"),
                             ._countrycode = row.Text("c"),
                             ._imagePic = row.Text("i"),
                             ._relation = row.Int("r"),
                             ._isOnline = row.Int("on"),
                             ._playCount = withGames ? row.Int("p") : 0,
                             ._uid = row.Text("uid"),
                             ._st = row.Int("st")});
        }
    }
    if (!reader.IsUsable())
        return std::nullopt;
    return users;
}

} // namespace

UserListPopup::UserListPopup()
    : _userList(kPageRows, PageEnd::ShortPage, [this](PageAsk ask) {
          _load.Stop();
          _load = StartRoutine(DoLoadPage(ask));
      }) {}

void UserListPopup::Awake() {
    _scroll.OnFillRow(this, &UserListPopup::FillRow);
    // The players met, followed and blocked ask for their next page at the bottom of the list; the suggestions as
    // their last row is filled.
    _scroll.OnBottomReached(this, [this] {
        if (_panelType != Tab::Recommend)
            _userList.Next();
    });
    _tabs.OnChanged(this, [this](int index) {
        UIUtil::PlayClick();
        ShowPanel(static_cast<Tab>(index));
    });
    // The nickname sort reads in the player's language; the other two by their own names, in every language.
    _comboSort->SetItem({"contact_nickname", "Level", "GamePlay"});
    _comboSort->SetDefaultSortOrder(SortOrder::DescendingPower);
    _comboSort->OnChangeValue(this, [this] { OnPickSort(); });
    _buttonSearch.OnClick(this, &UserListPopup::OnClickSearch);
    _buttonCancel.OnClick(this, &UserListPopup::OnClickCancel);
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
}

bool UserListPopup::ShowPopup() {
    if (_panelType == Tab::Unknown) {
        _tabs.Select(static_cast<int>(Tab::Recommend));
        ShowPanel(Tab::Recommend);
    }
    return InstantiatePopup::ShowPopup();
}

void UserListPopup::ShowPanel(Tab panel) {
    if (panel == _panelType || panel < Tab::Recommend || panel >= Tab::MAX)
        return;
    _panelType = panel;
    _goSearchBar.SetActive(panel == Tab::Recommend);
    _textCount.SetActive(KindOf(panel).countTerm != nullptr);
    _textCount.SetText({});
    if (const char* term = KindOf(panel).emptyTerm)
        _goNoDataText.SetTerm(term);
    if (panel == Tab::Recommend) {
        // The box shows the nickname sort that the list is loaded by, rather than a sort picked before that is no
        // longer applied.
        _sortType = 0;
        _comboSort->SetSelect(0);
    }
    RefreshUserList();
}

void UserListPopup::RefreshUserList() {
    _total = _maxCount = 0;
    _userList.Reload();
    ShowRows();
}

Routine UserListPopup::DoLoadPage(PageAsk ask) {
    WebApi::Fields fields;
    if (_panelType == Tab::Recommend) {
        const bool ascending = _comboSort->Root().Get("ascending").toList().value(_sortType).toBool();
        fields = {{"sort1", kSortCodes[_sortType]}, {"sort2", ascending ? "A" : "D"}, {"search", _strKeyWord}};
    }
    fields.emplace_back("page_rows", kPageRows);
    fields.emplace_back("page", ask.page);

    const WebAnswer answer =
        co_await WebApi::CallWithOverlay(WebApi::Endpoint::User, KindOf(_panelType).operation, fields);
    const std::optional<std::vector<UserListInfo>> users = answer.Succeeded()
                                                               ? ReadUsers(answer, _panelType == Tab::Recommend)
                                                               : std::optional<std::vector<UserListInfo>>();
    if (!users) {
        if (answer.Arrived() && answer.Succeeded())
            JQDebug::Log("UserListPopup", "Response error {0}", "the list cannot be read");
        co_return _userList.Fail(ask);
    }

    const bool hasTotal = KindOf(_panelType).countTerm != nullptr;
    if (hasTotal) {
        const JsonReader reader = answer.Reader();
        _total = reader.Int("tot");
        _maxCount = reader.Int("max");
    }
    const bool isFirstPage = ask.page == 1;
    if (!_userList.Append(ask, *users, hasTotal ? std::optional<int64_t>(_maxCount) : std::nullopt))
        co_return;
    _emptyAtLastAnswer[static_cast<size_t>(_panelType)] = _userList.Count() == 0;
    WriteCount();
    if (isFirstPage)
        _scroll.ScrollToRow(0);
    ShowRows();
}

void UserListPopup::ShowRows() {
    _scroll.SetCount(RowsFor(_userList.Count()));
    _goNoData.SetActive(KindOf(_panelType).emptyTerm && _emptyAtLastAnswer[static_cast<size_t>(_panelType)]);
}

void UserListPopup::WriteCount() {
    if (const char* term = KindOf(_panelType).countTerm)
        _textCount.SetTerm(term, _total, _maxCount);
}

void UserListPopup::DropUser(Tab panel, int64_t userNo) {
    if (panel != _panelType || !_userList.RemoveFirst([&](const UserListInfo& user) { return user._userNo == userNo; }))
        return;
    // The count line keeps to the server's total, one less, rather than to the players loaded so far: with a
    // page still to come, the players loaded are fewer than those followed or blocked.
    _total = std::max(0, _total - 1);
    WriteCount();
    // The rows only: the no-player text follows the server's answers, so the last player gone leaves it hidden.
    _scroll.SetCount(RowsFor(_userList.Count()));
}

Node UserListPopup::FillRow(int index) {
    const int first = index * kCellsPerRow;
    const int count = std::min(kCellsPerRow, _userList.Count() - first);
    if (count <= 0)
        return {};
    const Node row = _scroll.NewRow("Popup/Social/rows/UserListRow");
    if (auto* cells = row.GetBehaviour<gridItem_UserListItem>())
        cells->UpdateInfo(std::span(_userList.Entries()).subspan(first, count),
                          [this](const UserListInfo& user) { OnClickUser(user); });
    // Without a search word the suggestions show their first page only.
    if (_panelType == Tab::Recommend && !_strKeyWord.isEmpty())
        _userList.OnShown(first + count - 1);
    return row;
}

void UserListPopup::OnClickUser(const UserListInfo& user) {
    PopupManager::Instance().ShowMiniProfilePopup(user._userNo, user._imagePic, user._st);
}

void UserListPopup::OnPickSort() {
    const int picked = _comboSort->GetSelectIndex();
    if (picked < 0 || picked >= std::ssize(kSortCodes))
        return;
    if (picked == _sortType)
        return SortingList();
    _sortType = picked;
    RefreshUserList();
}

// What has been loaded, in the order that the sort box now shows. No request is made.
void UserListPopup::SortingList() {
    const bool ascending = _comboSort->GetSortOrder() == SortOrder::AscendingOrder;
    const auto order = [ascending](const auto& a, const auto& b) { return ascending ? a < b : b < a; };
    switch (_sortType) {
    case 0:
        _userList.Sort([ascending](const UserListInfo& a, const UserListInfo& b) {
            const int compared = a._userNick.localeAwareCompare(b._userNick);
            return ascending ? compared < 0 : compared > 0;
        });
        break;
    case 1:
        _userList.Sort([&](const UserListInfo& a, const UserListInfo& b) { return order(a._level, b._level); });
        break;
    default:
        _userList.Sort([&](const UserListInfo& a, const UserListInfo& b) { return order(a._playCount, b._playCount); });
    }
    _scroll.Refresh();
}

void UserListPopup::OnClickSearch() {
    UIUtil::PlayClick();
    _strKeyWord = _inputField.Text();
    if (!_strKeyWord.isEmpty() && _strKeyWord.size() < GameConfig::nicknameCheckminimum) {
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("search_error_character"));
        return;
    }
    RefreshUserList();
}

void UserListPopup::OnClickCancel() {
    UIUtil::PlayClick();
    _inputField.SetText({});
    _strKeyWord.clear();
    RefreshUserList();
}

void gridItem_UserListItem::UpdateInfo(std::span<const UserListPopup::UserListInfo> users, const OnClickUser& onClick) {
    for (size_t i = 0; i < _UserlistItem.size(); ++i) {
        UserListItem* cell = _UserlistItem[i].Get();
        if (!cell)
            continue;
        if (i < users.size())
            cell->UpdateInfo(users[i], [onClick, user = users[i]] { onClick(user); });
        else
            cell->SetActive(false);
    }
}

void UserListItem::UpdateInfo(const UserListPopup::UserListInfo& user, std::function<void()> onClick) {
    _textLevel.SetText(Format("LV {0}", user._level));
    _textNickname.SetText(user._userNick);
    _playerPortrait->SetAvatar(user._imagePic);
    _imageFlag.SetSprite(Countries::IndexOf(user._countrycode) < 0 ? QString() : user._countrycode.toLower());
    _imageOnline.SetActive(user._isOnline != 0);
    _goAmbassador.SetActive(user._st == static_cast<int32_t>(_e_client_label::_e_client_labelAmbassador));
    _goTeamPro.SetActive(user._st == static_cast<int32_t>(_e_client_label::_e_client_labelTeamPro));
    _imageRelation_follow.SetActive(user._relation == 1);
    _imageRelation_block.SetActive(user._relation == 2);
    Root().As<Button>().OnClick(this, [onClick = std::move(onClick)] {
        UIUtil::PlayClick();
        onClick();
    });
    SetActive(true);
}
