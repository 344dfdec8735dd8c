// The blind levels that a club tournament would play, standard or turbo, for one game kind. Each choice asks again,
// and the levels shown stay until the next answer replaces them.

#include "engine/Widgets.h"
#include "framework/JQDebug.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "net/NetworkManager.h"
#include "protocol/tournament/TournamentInfoMessages.h"
#include "tournament/info/InformationRows.h"

class ClubBlindStructurePopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        const JQVariant& bag = GetParam();
        _siNumber = bag.Get("SINumber", _e_si_no::HO_TOURNEY);
        _blindType = bag.Get("BlindType", _e_bliend_up_speed::normal);
        if (!InstantiatePopup::ShowPopup())
            return false;
        _levels.clear();
        _scroll.SetCount(0);
        // Each toggle asks as it comes on, so the one that is on already asks here.
        const Toggle& chosen = _blindType == _e_bliend_up_speed::turbo ? _toggleTurbo : _toggleStandard;
        if (chosen.IsOn())
            Ask();
        chosen.SetOn(true);
        return true;
    }

private:
    void Awake() override {
        _scroll.OnFillRow(this, [this](int index) -> Node {
            if (index < 0 || index >= int(_levels.size()))
                return {};
            const _s_blind& level = _levels[size_t(index)];
            const Node row = _scroll.NewRow("Popup/Tournament/TourInfoBlindRow");
            if (auto* item = row.GetBehaviour<gridItem_Info_Blind>())
                item->Set(index, level.level, level.sb, level.bb, level.ante, 0, level.interval, level.break_time,
                          false, 0, 0);
            return row;
        });
        _toggleStandard.OnChanged(this, [this](bool on) {
            if (on)
                Choose(_e_bliend_up_speed::normal);
        });
        _toggleTurbo.OnChanged(this, [this](bool on) {
            if (on)
                Choose(_e_bliend_up_speed::turbo);
        });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }
    void OnEnable() override {
        SignalManager::Connect(stringSignalGetMTTBlindInfo, this, &ClubBlindStructurePopup::OnLevels);
    }
    void OnDisable() override {
        SignalManager::Disconnect(stringSignalGetMTTBlindInfo, this, &ClubBlindStructurePopup::OnLevels);
    }

    void Choose(_e_bliend_up_speed type) {
        _blindType = type;
        Ask();
    }
    void Ask() { NetworkManager::Instance().lcs_tgm_P_MTT_Blind_Structure_REQ(_blindType, _siNumber); }
    // Any tournament blind-structure answer is shown, from its first level; the club's own blind answer is not one.
    void OnLevels(const JQVariant& bag) {
        const auto* answer = bag.GetObject<P_MTT_Blind_Structure_RES>("info_res");
        if (!answer)
            return;
        _levels = answer->listdata;
        JQDebug::Log("ClubBlindStructurePopup", "Levels [{0}]", int(_levels.size()));
        _scroll.SetCount(int(_levels.size()));
        _scroll.ScrollToRow(0);
    }

    UI_FIELD(Toggle, _toggleStandard);
    UI_FIELD(Toggle, _toggleTurbo);
    UI_FIELD(ListView, _scroll);
    UI_FIELD(Button, _buttonClose);

    std::vector<_s_blind> _levels;
    _e_bliend_up_speed _blindType = _e_bliend_up_speed::normal;
    _e_si_no _siNumber = _e_si_no::HO_TOURNEY;
};

REGISTER_BEHAVIOUR(ClubBlindStructurePopup);
