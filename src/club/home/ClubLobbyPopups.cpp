// A club's home, in the form of the player's role: hosts (the master and managers) get the administration, agents a
// reduced set with their own credit, members a small menu. While a home is shown it holds the club's game list.

#include "boot/AccountManager.h"
#include "club/core/ClubManager.h"
#include "club/core/ClubScreens.h"
#include "club/games/ClubGameRow.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "net/NetworkManager.h"

namespace {

// Builds the home that a club's player sees, as three final forms on top of two shared bases.
// ShowPopup works from the lowest layer up: that layer stores the club number, fills the club's
// face, calls the virtual Refresh so that derived balances are filled too, and then starts the
// game list, after which the derived forms set up their own menus. The club's record is looked up
// by number through Club() whenever it is needed and can be null. _isListening pairs the start of
// the list with its end in OnDisable.
constexpr double kNotificationDelay = 0.01;

// Every form of the home: the club's face, the player's chips and the live game list.
class ClubLobbyPopupBase : public InstantiatePopup, public ClubHomeScreen {
public:
    // Gives false for a club number that ClubManager does not know. The list has not been started
    // by then, so _isListening stays as it was and OnDisable has nothing new to undo.
    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        _clubNumber = GetParam().GetInt("ClubNumber");
        const ClubInfo* club = ClubManager::Instance().GetClub(_clubNumber);
        if (!club)
            return false;
        _textClubName.SetText(club->name);
        _textClubID.SetText(Terms::Get("club_main_id") + ": " + club->id);
        // A built-in mark's name can hold the club's number too ("club_mark_03" of club 3), so an uploaded mark is
        // told by the name's prefix, as everywhere else, and not by the number.
        ClubManager::Instance().SetClubMark(club->image1, _clubNumber, _imageClubMark, _imageClubCustomMark);
        _textNotice.SetText(club->notice);
        _textNotice.SetActive(!club->notice.isEmpty());
        _textGameTableCount.SetText(GlobalFunction::GroupDigits(club->tableCount));
        // A virtual call: the host's or agent's Refresh runs here in full, before the derived
        // ShowPopup goes on. It needs _clubNumber, so it cannot move above the line that stores
        // it.
        Refresh();
        StartGameList(*club);
        return true;
    }

    int32_t GetClubNumber() const override { return _clubNumber; }
    void RefreshHome() override { Refresh(); }

protected:
    void Awake() override {
        // Rows are read from _listClubGameInfo at the moment the list view asks for them. With 3
        // games, indices 0 to 2 build a row and 3 gives an empty node, so an index left over from
        // a longer list does not read past the end.
        _scroll.OnFillRow(this, [this](int index) -> Node {
            if (index < 0 || index >= int(_listClubGameInfo.size()))
                return {};
            return gridItem_Club_Game_Table::Build(_scroll, _clubNumber, _listClubGameInfo[index]);
        });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
        _buttonGuide.OnClick(this, [] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowGuidePopup(GuidePopupType::Large, Terms::Get("club_guide_title"),
                                                    Terms::Get("club_guide_main"));
        });
        // The filter popup needs the union number as well as the club's, so without a club record
        // the click makes its sound and opens nothing.
        _buttonFilter.OnClick(this, [this] {
            UIUtil::PlayClick();
            if (const ClubInfo* club = Club())
                PopupManager::Instance().ShowClubGameFilterPopup(_clubNumber, club->unionNumber);
        });
    }

    // The unread notices are asked for once the club number is known, unless their list is open.
    void OnEnable() override {
        // _clubNumber is set in ShowPopup and is still -1 if the popup is enabled first. The short
        // wait lets ShowPopup run in between, and the Club() test drops the request if the number
        // is still unknown.
        After(kNotificationDelay, [this] {
            if (!PopupManager::Instance().GetInstantiatePopup(PopupType::ClubNotificationList) && Club())
                NetworkManager::Instance().lcs_club_P_Club_Get_Notifi_REQ(_clubNumber);
        });
    }

    // Closing ends the list and asks for the clubs again, which may have changed meanwhile.
    void OnDisable() override {
        // Without this test a home whose club was not found would end a list it never started. The
        // end request names _clubNumber, so the number must still be that of the club whose list
        // was started.
        if (_isListening) {
            NetworkManager::Instance().lcs_club_P_Club_Game_List_End_REQ(_clubNumber);
            SignalManager::Disconnect(stringSignalGetClubGameListInfo, this, &ClubLobbyPopupBase::OnGameList);
            _isListening = false;
            NetworkManager::Instance().lcs_club_P_Club_Lobby_List_REQ();
        }
    }

    // Overrides call the version below them first and then add or replace labels. It can run at
    // any time through RefreshHome, so a missing club leaves the old text standing instead of
    // failing.
    virtual void Refresh() {
        if (const ClubInfo* club = Club())
            _userChip.SetText(GlobalFunction::DisplayClubChipText(club->GetMyChips()));
    }

    // Looked up on each call and not kept, so the caller sees the record ClubManager holds now. It
    // gives null for an unknown number, and handlers that run later test for that, since the club
    // may be gone by the time of a click.
    ClubInfo* Club() const { return ClubManager::Instance().GetClub(_clubNumber); }

    // -1 until ShowPopup reads the parameter.
    int32_t _clubNumber = -1;

private:
    // Runs on each successful ShowPopup. The filter and row limit are applied every time, but the
    // handler is connected once until OnDisable, so showing an open home again does not add a
    // second connection.
    void StartGameList(const ClubInfo& club) {
        ClubManager::Instance().ApplyFilterSetting(_clubNumber, club.unionNumber, kClubHomeGameRows);
        if (!_isListening)
            SignalManager::Connect(stringSignalGetClubGameListInfo, this, &ClubLobbyPopupBase::OnGameList);
        _isListening = true;
    }

    // Another club's list is not this home's.
    void OnGameList(const JQVariant& bag) {
        const auto* change = bag.GetObject<P_Club_Game_List_Change_INFO>("change_Info");
        if (!change || change->club_no != _clubNumber)
            return;
        // The message carries the whole list and replaces the old one. This comes before SetCount
        // because the row handler reads from this vector.
        _listClubGameInfo = change->datas;
        const bool empty = _listClubGameInfo.empty();
        // At most one of the two notes is visible. With 0 rows, is_view_none set shows the filter
        // note and is_view_none unset shows the plain one; with 3 rows both are hidden.
        _goNoGameByFilter.SetActive(empty && change->is_view_none);
        _goNoData.SetActive(empty && !change->is_view_none);
        _scroll.SetCount(int(_listClubGameInfo.size()));
        // The total comes from the message and not from the rows, so it can differ from the number
        // of rows listed. It replaces the count taken from the club's record in ShowPopup.
        _textGameTableCount.SetText(QString::number(change->total_cnt));
    }

    UI_FIELD(Image, _imageClubMark);
    UI_FIELD(Image, _imageClubCustomMark);
    UI_FIELD(Label, _textClubName);
    UI_FIELD(Label, _textClubID);
    UI_FIELD(Label, _textNotice);
    UI_FIELD(Label, _userChip);
    UI_FIELD(Label, _textGameTableCount);
    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goNoData);
    UI_FIELD(Node, _goNoGameByFilter);
    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Button, _buttonGuide);
    UI_FIELD(Button, _buttonFilter);

    std::vector<_s_club_list_info> _listClubGameInfo;
    // True from the first StartGameList until OnDisable; it guards both the connection and the end
    // request.
    bool _isListening = false;
};

// What hosts and agents share: the administration buttons and a second balance.
class ClubLobbyAdminPopup : public ClubLobbyPopupBase {
public:
    bool ShowPopup() override {
        if (!ClubLobbyPopupBase::ShowPopup())
            return false;
        // The administration menu is hidden as a whole while isBlock is set. The flag is read when
        // the home is shown, so a later change takes effect at the next ShowPopup.
        _goBtnMenu.SetActive(!GlobalFunction::isBlock);
        return true;
    }

protected:
    void Awake() override {
        ClubLobbyPopupBase::Awake();
        // The handlers below capture this by value because it is a local of Awake and they outlive
        // it. Each one opens its popup first and asks for the tutorial page afterwards, with pages
        // 0 to 4 following the order of the buttons.
        const auto tour = [](int page) { PopupManager::Instance().ShowTutorialPopup(TutorialType::ClubDetail, page); };
        _buttonData.OnClick(this, [this, tour] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowClubDataPopup(_clubNumber);
            tour(0);
        });
        _buttonMembers.OnClick(this, [this, tour] {
            UIUtil::PlayClick();
            if (const ClubInfo* club = Club())
                PopupManager::Instance().ShowClubMemberPopup(_clubNumber, club->memberType,
                                                             AccountManager::Instance().userNumber, true);
            tour(1);
        });
        _buttonCounter.OnClick(this, [this, tour] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowClubCounterPopup(_clubNumber);
            tour(2);
        });
        // A host gets the administrator's view and an agent his own. The host test comes first,
        // and a player who is neither gets no rakeback popup, though the tutorial page is still
        // asked for.
        _buttonRakeback.OnClick(this, [this, tour] {
            UIUtil::PlayClick();
            if (const ClubInfo* club = Club()) {
                if (ClubManager::Instance().IsHost(_clubNumber))
                    PopupManager::Instance().ShowClubRakebackForAdminPopup(_clubNumber);
                else if (club->memberType == ClubMemberType::Agent)
                    PopupManager::Instance().ShowClubRakebackForAgentPopup(_clubNumber);
            }
            tour(3);
        });
        _buttonAdmin.OnClick(this, [this, tour] {
            UIUtil::PlayClick();
            if (const ClubInfo* club = Club())
                PopupManager::Instance().ShowClubDetailPopup(_clubNumber, club->memberType);
            tour(4);
        });
    }

    // The base version returns quietly when the club is missing, so the record has to be tested
    // again here before the pool and the unread mark are read.
    void Refresh() override {
        ClubLobbyPopupBase::Refresh();
        const ClubInfo* club = Club();
        if (!club)
            return;
        _textClubChip.SetText(GlobalFunction::DisplayClubChipText(club->GetClubChips()));
        _goUnreadNotificationIcon.SetActive(club->unreadNotificationCount > 0);
    }

    // Protected, unlike the other fields, because the agent's Refresh writes its own figure into
    // the same label.
    UI_FIELD(Label, _textClubChip);

private:
    UI_FIELD(Node, _goUnreadNotificationIcon);
    UI_FIELD(Node, _goBtnMenu);
    UI_FIELD(Button, _buttonData);
    UI_FIELD(Button, _buttonMembers);
    UI_FIELD(Button, _buttonCounter);
    UI_FIELD(Button, _buttonRakeback);
    UI_FIELD(Button, _buttonAdmin);
};

// The master's and managers' home: the club's pool, editing, game creation and the union. Games are created by the
// club's hosts only, so an agent's home has no create button: the answer to the creation check offers the union's
// choice on this home alone, and the creation popup is a host's.
class ClubLobbyMasterPopup final : public ClubLobbyAdminPopup {
public:
    bool ShowPopup() override {
        if (!ClubLobbyAdminPopup::ShowPopup())
            return true;
        // Not tested for null: the call above succeeds only after finding this same club number.
        const ClubInfo* club = Club();
        // A manager sees the union only when the club is in one.
        const bool showUnion = club->memberType == ClubMemberType::Master ||
                               (club->memberType == ClubMemberType::Manager && club->unionNumber != 0);
        // A master sees the button even with unionNumber 0, since joining or creating a union
        // starts from it. A manager with unionNumber 0 does not, and one whose club is in union 7
        // does.
        _goUnionButton.SetActive(showUnion);
        // The mark needs both a visible button and at least one request, so a manager without a
        // union gets no mark whatever unionReq holds.
        ShowUnionIcon(showUnion && club->unionReq > 0);
        _goUnionJoinCreateMenu.SetActive(false);
        _goCreateGame.SetActive(false);
        return true;
    }

    void ShowUnionIcon(bool show) override { _goUnionNotificationIcon.SetActive(show); }
    void ShowCreateUnionClubGame(bool show) override { _goCreateGame.SetActive(show); }

private:
    void Awake() override {
        ClubLobbyAdminPopup::Awake();
        _buttonEdit.OnClick(this, [this] {
            UIUtil::PlayClick();
            NetworkManager::Instance().lcs_club_P_Club_Edit_View_REQ(_clubNumber);
        });
        _buttonClubChipPlus.OnClick(this, [this] {
            UIUtil::PlayClick();
            NetworkManager::Instance().lcs_club_P_Club_Jewel_Exchange_Before_REQ(_clubNumber);
        });
        // The click only asks the server. The choice between a union game and a club game appears
        // when ShowCreateUnionClubGame(true) is called.
        _buttonCreateGame.OnClick(this, [this] {
            UIUtil::PlayClick();
            NetworkManager::Instance().lcs_club_Club_Union_CreateGame_REQ(_clubNumber);
        });
        // Shared by both choices. The choice is hidden before the creation popup opens, so it is
        // not still standing there when the host comes back.
        const auto create = [this](ClubGameCreateType type) {
            UIUtil::PlayClick();
            _goCreateGame.SetActive(false);
            PopupManager::Instance().ShowClubHomeGameCreatePopup(type, _clubNumber);
        };
        _buttonUnionGame.OnClick(this, [create] { create(ClubGameCreateType::UnionAll); });
        _buttonClubGame.OnClick(this, [create] { create(ClubGameCreateType::ClubOnly); });
        _buttonCreateGameCancel.OnClick(this, [this] { _goCreateGame.SetActive(false); });
        // unionNumber 0 means no union and opens the local join or create menu, with nothing sent.
        // Any other number asks the server for that union's information.
        _buttonUnion.OnClick(this, [this] {
            UIUtil::PlayClick();
            const ClubInfo* club = Club();
            if (!club)
                return;
            if (club->unionNumber == 0)
                _goUnionJoinCreateMenu.SetActive(true);
            else
                NetworkManager::Instance().lcs_club_Club_Union_Info_REQ(_clubNumber);
        });
        // The trailing underscore is needed because union is a C++ keyword. Both actions pass
        // through the policy notice, and no join or create request is sent from here.
        const auto union_ = [this](UnionAction action) {
            UIUtil::PlayClick();
            _goUnionJoinCreateMenu.SetActive(false);
            PopupManager::Instance().ShowUnionPolicyNoticePopup(_clubNumber, action);
        };
        _buttonJoinUnion.OnClick(this, [union_] { union_(UnionAction::Join); });
        _buttonCreateUnion.OnClick(this, [union_] { union_(UnionAction::Create); });
    }

    UI_FIELD(Node, _goCreateGame);
    UI_FIELD(Node, _goUnionButton);
    UI_FIELD(Node, _goUnionJoinCreateMenu);
    UI_FIELD(Node, _goUnionNotificationIcon);
    UI_FIELD(Button, _buttonEdit);
    UI_FIELD(Button, _buttonClubChipPlus);
    UI_FIELD(Button, _buttonCreateGame);
    UI_FIELD(Button, _buttonUnionGame);
    UI_FIELD(Button, _buttonClubGame);
    UI_FIELD(Button, _buttonCreateGameCancel);
    UI_FIELD(Button, _buttonUnion);
    UI_FIELD(Button, _buttonJoinUnion);
    UI_FIELD(Button, _buttonCreateUnion);
};

// An agent's home shows the credit he sends out from, where a host's shows the pool.
class ClubLobbyAgentPopup final : public ClubLobbyAdminPopup {
    // The order matters: the admin version writes the club's pool into _textClubChip, and this
    // then overwrites it with the agent's credit. Calling the base last would leave the pool on
    // show.
    void Refresh() override {
        ClubLobbyAdminPopup::Refresh();
        if (const ClubInfo* club = Club())
            _textClubChip.SetText(GlobalFunction::DisplayClubChipText(club->GetAgentChips()));
    }
};

// Adds a drop-down menu with the trade record, the notices and leaving the club. Each entry closes
// the menu before opening its popup.
class ClubLobbyMemberPopup final : public ClubLobbyPopupBase {
    void Awake() override {
        ClubLobbyPopupBase::Awake();
        _buttonMenu.OnClick(this, [this] {
            UIUtil::PlayClick();
            _goMenu.SetActive(!_goMenu.IsActiveSelf());
        });
        _buttonTradeRecord.OnClick(this, [this] {
            UIUtil::PlayClick();
            _goMenu.SetActive(false);
            PopupManager::Instance().ShowClubTradeRecordPopup(_clubNumber);
        });
        _buttonNotice.OnClick(this, [this] {
            UIUtil::PlayClick();
            _goMenu.SetActive(false);
            PopupManager::Instance().ShowClubNotificationListPopup(_clubNumber);
        });
        _buttonLeave.OnClick(this, [this] {
            UIUtil::PlayClick();
            _goMenu.SetActive(false);
            // The answer arrives later, when this popup may already be closed. The handler
            // therefore holds a copy of the number and not the popup itself. An answer other than
            // Yes sends nothing.
            const int32_t club = _clubNumber;
            PopupManager::Instance().ShowMessageBox(
                E_MESSAGEBOX_TYPE::YESNO,
                [club](E_BUTTON_TYPE answer) {
                    if (answer == E_BUTTON_TYPE::Yes)
                        NetworkManager::Instance().lcs_club_P_Club_Leave_Member_REQ(club);
                },
                Terms::Get("club_pop_leavetheclub_info"));
        });
    }

    // The menu's state would otherwise survive from the last time the home was open, so it is
    // folded away on each enable.
    void OnEnable() override {
        ClubLobbyPopupBase::OnEnable();
        _goMenu.SetActive(false);
    }

    UI_FIELD(Node, _goMenu);
    UI_FIELD(Button, _buttonMenu);
    UI_FIELD(Button, _buttonTradeRecord);
    UI_FIELD(Button, _buttonNotice);
    UI_FIELD(Button, _buttonLeave);
};

} // namespace

// The three final forms are registered; the two bases they build on are not.
REGISTER_BEHAVIOUR(ClubLobbyMasterPopup);
REGISTER_BEHAVIOUR(ClubLobbyAgentPopup);
REGISTER_BEHAVIOUR(ClubLobbyMemberPopup);
