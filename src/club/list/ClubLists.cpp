// The two lists of the player's clubs: the strip on the lobby's home page and the lobby's club page. Both show the
// registry in the order its clubs were added, and redraw whenever it changes.

#include "club/core/ClubManager.h"
#include "club/list/ClubListRow.h"
#include "framework/SignalManager.h"

namespace {

// The home page's strip: no club, one, two side by side, or a row that scrolls.
class LobbyClubListController final : public Behaviour {
public:
    void Refresh() {
        const std::vector<const ClubInfo*> clubs = ClubManager::Instance().ClubsInOrder();
        const size_t count = clubs.size();
        _goNoClub.SetActive(count == 0);
        _goClubList1.SetActive(count == 1);
        _goClubList2.SetActive(count == 2);
        _goClubList.SetActive(count >= 3);
        // The scrolling row's width follows the number of clubs it holds.
        _goClubList.Set("clubCount", count >= 3 ? static_cast<int>(count) : 0);
        if (count == 1)
            _clubItemOnlyOne->Set(*clubs[0]);
        if (count == 2) {
            _clubItem2Row1st->Set(*clubs[0]);
            _clubItem2Row2nd->Set(*clubs[1]);
        }
        for (size_t row = 0; row < _clubList.size(); ++row) {
            if (count >= 3 && row < count)
                _clubList[row]->Set(*clubs[row]);
            else
                _clubList[row]->Root().SetActive(false);
        }
    }

private:
    void Awake() override {
        SignalManager::Connect(stringSignalUpdateClubList, this, &LobbyClubListController::OnChanged);
    }
    void OnEnable() override { Refresh(); }
    void OnChanged(const JQVariant&) { Refresh(); }

    UI_FIELD(Node, _goNoClub);
    UI_FIELD(Node, _goClubList1);
    UI_FIELD(Node, _goClubList2);
    UI_FIELD(Node, _goClubList);
    UI_FIELD(griditem_ClubList, _clubItemOnlyOne);
    UI_FIELD(griditem_ClubList, _clubItem2Row1st);
    UI_FIELD(griditem_ClubList, _clubItem2Row2nd);
    UI_FIELDS(griditem_ClubList, _clubList);
};

// The club page: every club of the player's, or the empty state.
class ClubListController final : public Behaviour {
public:
    void Refresh() {
        _clubs.clear();
        for (const ClubInfo* club : ClubManager::Instance().ClubsInOrder())
            _clubs.push_back(club->number);
        // Every club is listed, with no pool of five rows to cap it: a player holds at most five, and one the
        // server lists beyond that must still be reachable.
        _scroll.SetCount(int(_clubs.size()));
    }

private:
    void Awake() override {
        _scroll.OnFillRow(this, [this](int index) -> Node {
            // The registry may have lost the club since the list was counted.
            const ClubInfo* club =
                index >= 0 && index < int(_clubs.size()) ? ClubManager::Instance().GetClub(_clubs[index]) : nullptr;
            if (!club)
                return {};
            const Node row = _scroll.NewRow("Lobby/rows/ClubRow");
            row.GetBehaviour<griditem_ClubList>()->Set(*club);
            return row;
        });
        SignalManager::Connect(stringSignalUpdateClubList, this, &ClubListController::OnChanged);
    }
    void OnEnable() override { Refresh(); }
    void OnChanged(const JQVariant&) { Refresh(); }

    UI_FIELD(ListView, _scroll);

    std::vector<int32_t> _clubs; // numbers, in the registry's order
};

} // namespace

REGISTER_BEHAVIOUR(LobbyClubListController);
REGISTER_BEHAVIOUR(ClubListController);
