#pragma once

#include "engine/Widgets.h"
#include "framework/lists/PagedList.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/widgets/ComboBox.h"
#include "framework/widgets/PlayerPortrait.h"

#include <array>
#include <span>

// Other players in four tabs (Social/popup_instantiate_fullscreen_userlist): recommended, recently met, followed and
// blocked. Each tab loads its list in pages from page 1 whenever it is shown; a row holds three players, and a tap on
// one opens that player's mini profile. The recommended tab sorts on the server, re-sorts what it holds when the
// chosen sort is picked again, and pages on only while a search word is set.
class UserListPopup final : public InstantiatePopup {
public:
    enum class E_PANEL_TYPE { Unknown = -1, Recommend, Recent, Follower, Block, MAX };

    struct UserListInfo {
        int64_t _userNo = 0;
        int32_t _level = 0;
        QString _userNick;
        QString _countrycode;
        QString _imagePic;
        int32_t _relation = 0; // 1 followed, 2 blocked
        int32_t _isOnline = 0;
        int32_t _playCount = 0;
        QString _uid;
        int32_t _st = 1; // the player's label
    };

    UserListPopup();

    bool ShowPopup() override;
    // After the mini profile has unfollowed or released a player, the followed or blocked tab drops them.
    void SetUnFollowUser(int64_t userNo) { DropUser(E_PANEL_TYPE::Follower, userNo); }
    void SetReleaseUser(int64_t userNo) { DropUser(E_PANEL_TYPE::Block, userNo); }

private:
    void Awake() override;

    void ShowPanel(E_PANEL_TYPE panel);
    void RefreshUserList();
    Routine DoLoadPage(PageAsk ask);
    void ShowRows();
    void WriteCount();
    void DropUser(E_PANEL_TYPE panel, int64_t userNo);
    Node FillRow(int index);
    void OnClickUser(const UserListInfo& user);

    void OnPickSort();
    void SortingList();
    void OnClickSearch();
    void OnClickCancel();

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(ToggleGroup, _tabs);
    UI_FIELD(Button, _buttonCancel);
    UI_FIELD(Node, _goSearchBar);
    UI_FIELD(InputField, _inputField);
    UI_FIELD(Button, _buttonSearch);
    UI_FIELD(ComboBox, _comboSort);
    UI_FIELD(Label, _textCount);
    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goNoData);
    UI_FIELD(Label, _goNoDataText);

    E_PANEL_TYPE _panelType = E_PANEL_TYPE::Unknown;
    PagedList<UserListInfo> _userList;
    RoutineHandle _load;
    QString _strKeyWord;
    int _sortType = 0; // a row of the sort box: nickname, level, games played
    int32_t _total = 0;
    int32_t _maxCount = 0;
    // Whether each tab's last answer brought nobody: its no-player text stays so while the tab loads again, and
    // when that load is refused.
    std::array<bool, static_cast<size_t>(E_PANEL_TYPE::MAX)> _emptyAtLastAnswer{};
};

// One player of a row.
class UserListItem final : public Behaviour {
public:
    void UpdateInfo(const UserListPopup::UserListInfo& user, std::function<void()> onClick);

private:
    UI_FIELD(Label, _textLevel);
    UI_FIELD(Label, _textNickname);
    UI_FIELD(Node, _goAmbassador);
    UI_FIELD(Node, _goTeamPro);
    UI_FIELD(PlayerPortrait, _playerPortrait);
    UI_FIELD(Image, _imageFlag);
    UI_FIELD(Node, _imageOnline);
    UI_FIELD(Node, _imageRelation_follow);
    UI_FIELD(Node, _imageRelation_block);
};

// One row of three players (Popup/Social/rows/UserListRow).
class gridItem_UserListItem final : public Behaviour {
public:
    using OnClickUser = std::function<void(const UserListPopup::UserListInfo&)>;

    // One to three players; the cells beyond them are hidden.
    void UpdateInfo(std::span<const UserListPopup::UserListInfo> users, const OnClickUser& onClick);

private:
    UI_FIELDS(UserListItem, _UserlistItem);
};
