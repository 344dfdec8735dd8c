/*
 * Shows one of two payout tables, picked by the popup's parameters. ShowPopup refuses an empty
 * parameter bag before the base class shows anything, then switches the two nodes so that exactly
 * one of them is active.
 */
#include "engine/Widgets.h"
#include "framework/JQDebug.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"

// How a prize pool is shared: the table for the top 15 % of the field for "panel_type" 15, else the one for 10 %.
class TournamentPayOutPopup final : public InstantiatePopup {
public:
    TournamentPayOutPopup() : InstantiatePopup(PopupType::Tournament_PayOut) {}

    bool ShowPopup() override {
        if (GetParam().Count() == 0) {
            JQDebug::LogErr("TournamentPayOutPopup", "ShowPopup - _vParam is null");
            return false;
        }
        const bool shown = InstantiatePopup::ShowPopup();
        // A bag without "panel_type" gives 0, which is not 15, so the 10 % table is shown.
        payoutPercent = GetParam().Get<int32_t>("panel_type", 0);
        _goPayOut15.SetActive(payoutPercent == 15);
        _goPayOut10.SetActive(payoutPercent != 15);
        return shown;
    }

private:
    void Awake() override {
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    UI_FIELD(Node, _goPayOut10);
    UI_FIELD(Node, _goPayOut15);
    UI_FIELD(Button, _buttonClose);

    int32_t payoutPercent = 0;
};

REGISTER_BEHAVIOUR(TournamentPayOutPopup);
