// The club game filter: one filter for every club, kept in the registry for the run and written at every tap. The
// list is asked for again when the popup closes, for the window of the club home that opened it.

#include "club/core/ClubManager.h"
#include "engine/Widgets.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"

namespace {

using GameType = _e_filter_club_gametype;
using CreateType = _e_filter_club_createtype;

class ClubGameFilterPopup final : public InstantiatePopup {
    using Toggles = std::vector<Field<Toggle>>;
    using Bits = int32_t* (*)(ClubGameFilter&, GameType);

    // A row of toggles and the mask it edits: toggle n stands for bit 2^n. The ring panel's stakes are Hold'em's or
    // Omaha's by the chosen game; the all-games and Open-face panels share one mask, as do the two buy-in rows.
    struct MaskRow {
        Toggles ClubGameFilterPopup::*toggles;
        Bits bits;
    };
    static const std::array<MaskRow, 10>& MaskRows();

public:
    bool ShowPopup() override {
        _clubNumber = GetParam().GetInt("ClubNumber");
        _unionNumber = GetParam().GetInt("UnionNumber");
        ClubGameFilter& filter = Filter();
        _goCreateType.SetActive(_unionNumber != 0);
        if (_unionNumber == 0 && filter.createType == CreateType::_e_union)
            filter.createType = CreateType::_e_club;
        _isShowing = true;
        _gameTypes.Select(static_cast<int>(filter.gameType) - 1);
        _createTypes.Select(std::max(0, static_cast<int>(filter.createType) - 1));
        const bool both = filter.hide.bits == int32_t(_e_filter_hide::_e_all_check);
        _hideFull.SetOn(both || filter.hide.IsExist(_e_filter_hide::_e_full_table_check));
        _hideEmpty.SetOn(both || filter.hide.IsExist(_e_filter_hide::_e_empty_table_check));
        _isShowing = false;
        ShowPanel(filter.gameType);
        return InstantiatePopup::ShowPopup();
    }

private:
    void Awake() override {
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
        _gameTypes.OnChanged(this, [this](int index) {
            if (index < 0)
                return;
            Filter().gameType = static_cast<GameType>(index + 1);
            ShowPanel(Filter().gameType);
        });
        _createTypes.OnChanged(this, [this](int index) {
            if (index >= 0)
                Filter().createType = static_cast<CreateType>(index + 1);
        });
        _hideFull.OnChanged(this, &ClubGameFilterPopup::StoreHide);
        _hideEmpty.OnChanged(this, &ClubGameFilterPopup::StoreHide);
        for (const MaskRow& row : MaskRows()) {
            const Toggles& toggles = this->*row.toggles;
            for (size_t bit = 0; bit < toggles.size(); ++bit)
                toggles[bit].OnChanged(this, [this, &row, bit](bool on) {
                    int32_t* mask = _isShowing ? nullptr : row.bits(Filter(), Filter().gameType);
                    if (mask)
                        *mask = on ? *mask | (1 << bit) : *mask & ~(1 << bit);
                });
        }
    }

    // The list follows the filter from now on, changed or not. The home shows as many games as it asked when it
    // opened and has no more pages, so the filter asks that many again: a shorter window would hide every game past
    // the 31st until the home is opened again.
    void OnDisable() override {
        ClubManager::Instance().ApplyFilterSetting(_clubNumber, _unionNumber, kClubHomeGameRows);
    }

    static ClubGameFilter& Filter() { return ClubManager::Instance().filter; }

    void ShowPanel(GameType game) {
        _goAllPanel.SetActive(game == GameType::all);
        _goRingPanel.SetActive(game == GameType::nlh || game == GameType::plo);
        _goOfcPanel.SetActive(game == GameType::ofc);
        _goTourPanel.SetActive(game == GameType::mtt || game == GameType::sng);
        // Showing a mask writes nothing back.
        _isShowing = true;
        for (const MaskRow& row : MaskRows()) {
            const int32_t* mask = row.bits(Filter(), game);
            const Toggles& toggles = this->*row.toggles;
            for (size_t bit = 0; bit < toggles.size(); ++bit)
                toggles[bit].SetOn(mask && (*mask & (1 << bit)));
        }
        _isShowing = false;
    }

    void StoreHide() {
        if (_isShowing)
            return;
        const bool full = _hideFull.IsOn();
        const bool empty = _hideEmpty.IsOn();
        const _e_filter_hide hide = full && empty ? _e_filter_hide::_e_all_check
                                    : full        ? _e_filter_hide::_e_full_table_check
                                    : empty       ? _e_filter_hide::_e_empty_table_check
                                                  : _e_filter_hide::_e_all_no_check;
        Filter().hide.bits = static_cast<int32_t>(hide);
    }

    UI_FIELD(ToggleGroup, _gameTypes);
    UI_FIELD(Node, _goCreateType);
    UI_FIELD(ToggleGroup, _createTypes);
    UI_FIELD(Toggle, _hideFull);
    UI_FIELD(Toggle, _hideEmpty);
    UI_FIELD(Node, _goAllPanel);
    UI_FIELD(Node, _goRingPanel);
    UI_FIELD(Node, _goOfcPanel);
    UI_FIELD(Node, _goTourPanel);
    UI_FIELDS(Toggle, _allNlhStakes);
    UI_FIELDS(Toggle, _allPloStakes);
    UI_FIELDS(Toggle, _allOfcStakes);
    UI_FIELDS(Toggle, _allBuyins);
    UI_FIELDS(Toggle, _ringStakes);
    UI_FIELDS(Toggle, _ringPlayers);
    UI_FIELDS(Toggle, _ringTimes);
    UI_FIELDS(Toggle, _ofcStakes);
    UI_FIELDS(Toggle, _tourTypes);
    UI_FIELDS(Toggle, _tourBuyins);
    UI_FIELD(Button, _buttonClose);

    int32_t _clubNumber = 0;
    int32_t _unionNumber = 0;
    bool _isShowing = false;
};

const std::array<ClubGameFilterPopup::MaskRow, 10>& ClubGameFilterPopup::MaskRows() {
    static const std::array<MaskRow, 10> rows{{
        {&ClubGameFilterPopup::_allNlhStakes, [](ClubGameFilter& f, GameType) { return &f.nlhStake.bits; }},
        {&ClubGameFilterPopup::_allPloStakes, [](ClubGameFilter& f, GameType) { return &f.ploStake.bits; }},
        {&ClubGameFilterPopup::_allOfcStakes, [](ClubGameFilter& f, GameType) { return &f.ofcStake.bits; }},
        {&ClubGameFilterPopup::_allBuyins, [](ClubGameFilter& f, GameType) { return &f.tourBuyin.bits; }},
        {&ClubGameFilterPopup::_ringStakes,
         [](ClubGameFilter& f, GameType game) -> int32_t* {
             return game == GameType::nlh ? &f.nlhStake.bits : game == GameType::plo ? &f.ploStake.bits : nullptr;
         }},
        {&ClubGameFilterPopup::_ringPlayers, [](ClubGameFilter& f, GameType) { return &f.currentPlayer.bits; }},
        {&ClubGameFilterPopup::_ringTimes, [](ClubGameFilter& f, GameType) { return &f.nlhPloTime.bits; }},
        {&ClubGameFilterPopup::_ofcStakes, [](ClubGameFilter& f, GameType) { return &f.ofcStake.bits; }},
        {&ClubGameFilterPopup::_tourTypes, [](ClubGameFilter& f, GameType) { return &f.tourGameType.bits; }},
        {&ClubGameFilterPopup::_tourBuyins, [](ClubGameFilter& f, GameType) { return &f.tourBuyin.bits; }},
    }};
    return rows;
}

} // namespace

REGISTER_BEHAVIOUR(ClubGameFilterPopup);
