#include "boot/DataManager.h"
#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/text/TimeText.h"
#include "net/session/HeldTables.h"
#include "table/core/records/TableCommonFuction.h"

#include <set>

namespace {

struct GameLook {
    const char* nameTerm;
    const char* color;
    const char* stakeTerm;
};

GameLook LookOf(const P_CONN_LockList& table) {
    if (table.tourNo != 0)
        return {table.time_start != 0 ? "common_mtt" : "common_sng", "purple", "held_table_buyin"};
    if (table.si_no == _e_si_no::OFC_NORMAL)
        return {"common_ofc", "ofc", "held_table_stake"};
    if (table.si_no == _e_si_no::OM_NORMAL)
        return {"common_plo", "omaha", "held_table_blinds"};
    // A kind that no ring game has is drawn as Hold'em, not left as it was: cells are recycled, and what a cell showed
    // before belongs to another table.
    return {"common_nlh", "holdem", "held_table_blinds"};
}

} // namespace

// One held table. The popup keeps the ticks, because cells are recycled.
class gridItem_LockList_TableInfo final : public Behaviour {
public:
    void UpdateInfo(const P_CONN_LockList& table, bool isCheck) {
        const GameLook look = LookOf(table);
        _imageGameType.SetTerm(look.nameTerm);
        _imageGameType.As<Panel>().SetColor(look.color);
        _textStakeCaption.SetTerm(look.stakeTerm);
        _textStake.SetText(table.stake);

        _goClub.SetActive(table.clubNo != 0);
        _textClubName.SetText(table.clubName);

        const bool hasStarted = table.tourNo != 0 && table.time_start != 0;
        _textMTT_Time.SetActive(hasStarted);
        if (hasStarted) {
            // Counted between true instants. Read off the local clock instead, the time would be an hour off across a
            // change to or from summer time, and in zones whose offset has changed since 1970.
            const int64_t elapsed =
                GlobalFunction::ToLocalTime(table.time_start).secsTo(GlobalFunction::GetCurrentTime());
            _textMTT_Time.SetText(GlobalFunction::GetTimeStringHourMin_str(elapsed));
        }
        _imageCheck.SetActive(isCheck);
        Root().As<Panel>().SetHighlighted(isCheck);
    }

private:
    UI_FIELD(Label, _imageGameType);
    UI_FIELD(Node, _imageCheck);
    UI_FIELD(Label, _textStakeCaption);
    UI_FIELD(Label, _textStake);
    UI_FIELD(Node, _goClub);
    UI_FIELD(Label, _textClubName);
    UI_FIELD(Label, _textMTT_Time);
};

// The server holds more tables than can be open at once: the player chooses which to go back to.
class LockListPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        _locklists = GetParam().Get<std::vector<P_CONN_LockList>>("locklist");
        std::ranges::stable_sort(_locklists, {},
                                 [](const P_CONN_LockList& table) { return std::pair(table.si_no, table.clubNo); });
        _locklistChoice.clear();
        ShowChoice();
        SoundManager::Instance().PlaySound(Sound::Popup);
        return InstantiatePopup::ShowPopup();
    }

private:
    static constexpr size_t kCellsPerRow = 2;

    void Awake() override {
        _scroll.OnFillRow(this, &LockListPopup::OnFillItem);
        _goConfirm.OnClick(this, [this] {
            Ask(Terms::Format("multi_table_recovery_restore_pop", _locklistChoice.size()), &LockListPopup::Restore);
        });
        // The held list stays, so the question comes back with the next login.
        _buttonClose.OnClick(
            this, [this] { Ask(Terms::Get("multi_table_recovery_restore_cancel"), &LockListPopup::ClosePopup); });
    }

    Node OnFillItem(int rowIndex) {
        const Node row = _scroll.NewRow("Table/popups/gridItem_LockListItem");
        size_t index = rowIndex * kCellsPerRow;
        for (auto* cell : row.GetBehavioursInChildren<gridItem_LockList_TableInfo>()) {
            cell->SetActive(index < _locklists.size());
            if (index < _locklists.size())
                cell->UpdateInfo(_locklists[index], _locklistChoice.contains(index));
            cell->Root().As<Button>().OnClick(this, [this, index] { ClickItem(index); });
            ++index;
        }
        return row;
    }

    void ClickItem(size_t index) {
        UIUtil::PlayClick();
        if (_locklistChoice.erase(index) == 0 && std::ssize(_locklistChoice) < TableCommonFuction::GetMaxTableCount())
            _locklistChoice.insert(index);
        ShowChoice();
    }

    void ShowChoice() {
        _scroll.SetCount(static_cast<int>((_locklists.size() + kCellsPerRow - 1) / kCellsPerRow));
        _textRecoveryCount.SetText(Format("{0}/{1}", _locklistChoice.size(), TableCommonFuction::GetMaxTableCount()));
        _goConfirm.SetActive(!_locklistChoice.empty());
    }

    void Ask(const QString& question, void (LockListPopup::*onYes)()) {
        UIUtil::PlayClick();
        const auto onAnswer = Guarded([this, onYes](E_BUTTON_TYPE answer) {
            if (answer == E_BUTTON_TYPE::Yes)
                (this->*onYes)();
        });
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::CONFIRMCANCEL, onAnswer, question, "Notice");
    }

    void Restore() {
        std::vector<P_CONN_LockList> chosen;
        for (const size_t index : _locklistChoice)
            chosen.push_back(_locklists[index]);
        HeldTables::Reopen(chosen);
        DataManager::Instance().lockList.reset();
        ClosePopup();
    }

    UI_FIELD(ListView, _scroll);
    UI_FIELD(Label, _textRecoveryCount);
    UI_FIELD(Button, _goConfirm);
    UI_FIELD(Button, _buttonClose);

    std::vector<P_CONN_LockList> _locklists;
    std::set<size_t> _locklistChoice; // indexes into _locklists
};

REGISTER_BEHAVIOUR(gridItem_LockList_TableInfo);
REGISTER_BEHAVIOUR(LockListPopup);
