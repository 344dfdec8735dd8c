// The club tab of the in-table list: the games of one of the player's clubs, chosen from a drop-down, with no
// filter. The chosen club is kept from one opening to the next; when it is gone, the first club is taken.

#include "club/core/ClubManager.h"
#include "club/games/ClubGameRow.h"
#include "framework/GlobalFunction.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "lobby/rows/SelectorRows.h"
#include "net/NetworkManager.h"

namespace {

constexpr int32_t kGameListRows = 30;

class TableList_ClubPanel final : public Behaviour {
    void Awake() override {
        _scroll.OnFillRow(this, [this](int index) -> Node {
            if (index < 0 || index >= int(_listClubGameInfo.size()))
                return {};
            return gridItem_Club_Game_Table::Build(_scroll, _selectClubNumber, _listClubGameInfo[index]);
        });
        _buttonArrow.OnClick(this, [this] {
            UIUtil::PlayClick();
            _goDropDown.SetActive(true);
        });
        _buttonDropDownClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            _goDropDown.SetActive(false);
        });
    }

    void OnEnable() override {
        _listClubGameInfo.clear();
        _scroll.SetCount(0);
        _textClubName.SetText("Select Club");
        _textClubChip.SetText({});
        // In the order the player joined them, as every club list shows them.
        const std::vector<const ClubInfo*> clubs = ClubManager::Instance().ClubsInOrder();
        if (!ClubManager::Instance().GetClub(_selectClubNumber))
            _selectClubNumber = clubs.empty() ? -1 : clubs.front()->number;
        size_t row = 0;
        for (const ClubInfo* club : clubs) {
            if (row >= _clubSelect.size())
                break;
            _clubSelect[row++]->UpdateInfo(*club, [this](int32_t clubNumber, const QString&) { Select(clubNumber); });
        }
        for (; row < _clubSelect.size(); ++row)
            _clubSelect[row]->SetActive(false);
        _goDropDown.SetActive(false);
        SignalManager::Connect(stringSignalGetClubGameListInfo, this, &TableList_ClubPanel::OnGameList);
        SignalManager::Connect(stringSignalUpdateClubList, this, &TableList_ClubPanel::ShowChips);
        if (_selectClubNumber >= 0)
            Start();
    }

    void OnDisable() override {
        SignalManager::Disconnect(stringSignalGetClubGameListInfo, this, &TableList_ClubPanel::OnGameList);
        SignalManager::Disconnect(stringSignalUpdateClubList, this, &TableList_ClubPanel::ShowChips);
        if (_selectClubNumber >= 0)
            NetworkManager::Instance().lcs_club_P_Club_Game_List_End_REQ(_selectClubNumber);
        _goDropDown.SetActive(false);
    }

    void Select(int32_t clubNumber) {
        if (_selectClubNumber >= 0)
            NetworkManager::Instance().lcs_club_P_Club_Game_List_End_REQ(_selectClubNumber);
        _selectClubNumber = clubNumber;
        _goDropDown.SetActive(false);
        Start();
    }

    // The in-table list shows a club's games unfiltered.
    void Start() {
        ClubManager& clubs = ClubManager::Instance();
        const ClubInfo* club = clubs.GetClub(_selectClubNumber);
        if (!club)
            return;
        clubs.myClubNumber = _selectClubNumber;
        _textClubName.SetText(club->name);
        ShowChips({});
        // The registry knows a club's chips only once its home or one of its tables has been opened; without asking,
        // the panel would show 0 chips for every other club the player holds chips in.
        NetworkManager::Instance().lcs_club_P_Club_Get_Balance_UserChip_REQ(_selectClubNumber);
        NetworkManager::Instance().lcs_club_P_Club_Game_List_Start_REQ(
            _selectClubNumber, club->unionNumber, 0, kGameListRows, _e_filter_hide{}, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    }

    void ShowChips(const JQVariant&) {
        if (const ClubInfo* club = ClubManager::Instance().GetClub(_selectClubNumber))
            _textClubChip.SetText(GlobalFunction::DisplayClubChipText(club->GetMyChips()));
    }

    // Another club's list, pushed late, is not this panel's.
    void OnGameList(const JQVariant& bag) {
        const auto* change = bag.GetObject<P_Club_Game_List_Change_INFO>("change_Info");
        if (!change || change->club_no != _selectClubNumber)
            return;
        _listClubGameInfo = change->datas;
        _scroll.SetCount(int(_listClubGameInfo.size()));
    }

    UI_FIELD(ListView, _scroll);
    UI_FIELD(Label, _textClubName);
    UI_FIELD(Label, _textClubChip);
    UI_FIELD(Node, _goDropDown);
    UI_FIELD(Button, _buttonArrow);
    UI_FIELD(Button, _buttonDropDownClose);
    UI_FIELDS(gridItem_TableList_clubSelectItem, _clubSelect);

    std::vector<_s_club_list_info> _listClubGameInfo;
    int32_t _selectClubNumber = -1;
};

} // namespace

REGISTER_BEHAVIOUR(TableList_ClubPanel);
