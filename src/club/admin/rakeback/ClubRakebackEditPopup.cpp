// One rakeback rate edited within its bounds: the club's basic rate, a member's or an agent's.

#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/popups/PopupArguments.h"
#include "net/NetworkManager.h"

#include <algorithm>

// The text of the input is the only store of the rate: Rate reads it anew each time, RaiseToLowest
// writes the corrected number back, and Confirm sends it by the request that _type selects.
class ClubRakebackEditPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        const JQVariant& bag = GetParam();
        _clubNumber = bag.GetInt("ClubNumber");
        _lowest = bag.GetInt("MinRake");
        // std::clamp in Rate requires that the low bound is not above the high one, so bounds of
        // 10 and 5 become 10 and 10.
        _highest = std::max(_lowest, bag.GetInt("MaxRake"));
        _targetNumber = bag.GetLong("TargetNumber");
        _type = bag.Get<RakebackType>("RakebackType", RakebackType::None);
        _onClose = bag.Get<OnPopupDone>("callback");
        _inputRakebackRate.SetText(QString::number(bag.GetInt("Rakeback")));
        _textRakebackRateMinMax.SetText(Format(Terms::Get("rake_rate_error"), _lowest, _highest));
        return true;
    }

private:
    void Awake() override {
        // A rate above the highest is cut at once; one below the lowest is raised only when editing ends, so that
        // 25 can be typed between 10 and 80.
        _inputRakebackRate.OnChanged(this, [this](const QString& text) {
            bool isNumber = false;
            const int rate = text.toInt(&isNumber);
            // With a highest of 80, typing 95 writes 80. If that raises another change, 80 is not
            // above 80 and the handler stops there.
            if (isNumber && rate > _highest)
                _inputRakebackRate.SetText(QString::number(_highest));
        });
        _inputRakebackRate.OnEndEdit(this, [this](const QString&) { RaiseToLowest(); });
        _buttonConfirm.OnClick(this, [this] { Confirm(); });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    // Empty or unreadable text gives no rate instead of the lowest one, so a blank field is never
    // sent. Between 10 and 80, a 5 is read as 10.
    std::optional<int> Rate() const {
        bool isNumber = false;
        const int rate = _inputRakebackRate.Text().trimmed().toInt(&isNumber);
        return isNumber ? std::optional<int>(std::clamp(rate, _lowest, _highest)) : std::nullopt;
    }

    void RaiseToLowest() {
        // Texts are compared and not numbers, so 025 is also rewritten, as 25.
        if (const std::optional<int> rate = Rate(); rate && QString::number(*rate) != _inputRakebackRate.Text())
            _inputRakebackRate.SetText(QString::number(*rate));
    }

    void Confirm() {
        UIUtil::PlayClick();
        // Confirm does not rely on the end of editing having been reported before the tap.
        RaiseToLowest();
        const std::optional<int> rate = Rate();
        if (!rate)
            return;
        NetworkManager& network = NetworkManager::Instance();
        switch (_type) {
        case RakebackType::Agent:
            network.lcs_club_P_Club_RakeBackPer_Agent_Edit_REQ(_clubNumber, *rate, _targetNumber);
            break;
        case RakebackType::Member:
            network.lcs_club_P_Club_RakeBackPer_Edit_REQ(_clubNumber, *rate, _targetNumber);
            break;
        case RakebackType::Club: network.lcs_club_P_Club_Edit_BasicRakeBack_REQ(_clubNumber, *rate); break;
        // Nothing is sent, but the popup still closes and the callback still runs.
        case RakebackType::None: break;
        }
        // Copied first, so that the call does not depend on a member of a popup that is already
        // closed.
        const OnPopupDone onClose = _onClose;
        ClosePopup();
        if (onClose)
            onClose();
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(InputField, _inputRakebackRate);
    UI_FIELD(Label, _textRakebackRateMinMax);
    UI_FIELD(Button, _buttonConfirm);

    int32_t _clubNumber = 0;
    int32_t _lowest = 0;
    int32_t _highest = 0;
    int64_t _targetNumber = 0;
    RakebackType _type = RakebackType::None;
    OnPopupDone _onClose;
};

REGISTER_BEHAVIOUR(ClubRakebackEditPopup);
