#include "boot/AccountManager.h"
#include "boot/device/SoundManager.h"
#include "engine/Clock.h"
#include "engine/Widgets.h"
#include "engine/services/Format.h"
#include "framework/text/MoneyText.h"
#include "framework/text/TimeText.h"
#include "net/NetworkManager.h"
#include "protocol/tournament/TournamentTableMessages.h"
#include "table/actions/popups/TablePopup.h"
#include "table/core/records/TableInfoManager.h"

// The add-on's terms, as the server gave them, and the player's yes.
class TournamentAddOnPopup final : public TablePopup {
public:
    bool ShowPopup() override;

private:
    void Awake() override;
    Routine DoUpdateTime();
    void OnClickConfirm();

    UI_FIELD(Label, _textCurrentChips);
    UI_FIELD(Label, _textPrice);
    UI_FIELD(Label, _textAddChips);
    UI_FIELD(Label, _textAverageStack);
    UI_FIELD(Label, _textBalance);
    UI_FIELD(Label, _textRemainTime);
    UI_FIELD(Button, _buttonConfirm);
    UI_FIELD(Button, _buttonCancel);
    UI_FIELD(Button, _buttonClose);

    int64_t _gcKey = 0;
    _e_mtt_addon_type _type{};
    int _remainTime = 0;
    double _startTime = 0;
};

REGISTER_BEHAVIOUR(TournamentAddOnPopup);

void TournamentAddOnPopup::Awake() {
    _buttonConfirm.OnClick(this, &TournamentAddOnPopup::OnClickConfirm);
    const auto cancel = [this] {
        SoundManager::Instance().PlaySound(Sound::Click);
        ClosePopup();
    };
    _buttonCancel.OnClick(this, cancel);
    _buttonClose.OnClick(this, cancel);
}

bool TournamentAddOnPopup::ShowPopup() {
    const JQVariant& bag = GetParam();
    const P_TGM_AddonCheck_RES* terms = bag.GetObject<P_TGM_AddonCheck_RES>("addon_info");
    if (!terms || !TablePopup::ShowPopup())
        return false;
    _gcKey = bag.Get<int64_t>("gcKey");
    _type = terms->type;
    _remainTime = terms->remain_times;
    _startTime = Clock::Time();
    const int64_t gold = AccountManager::Instance().GetCurrency(_e_currency::gold);
    _textCurrentChips.SetText(Format("{0:#,0}", terms->current_chips));
    _textPrice.SetText(GlobalFunction::DisplayChipText(terms->require_gold));
    _textAddChips.SetText(Format("+ {0:#,0}", terms->add_chips));
    _textAverageStack.SetText(Format("{0:#,0}", terms->avg_stacks));
    _textBalance.SetText(GlobalFunction::DisplayChipText(gold));
    _buttonConfirm.SetActive(gold >= terms->require_gold);
    _textRemainTime.SetActive(_remainTime > 0);
    if (_remainTime > 0)
        StartRoutine(DoUpdateTime());
    SoundManager::Instance().PlaySound(Sound::Popup);
    return true;
}

Routine TournamentAddOnPopup::DoUpdateTime() {
    while (true) {
        const int64_t left = _remainTime - static_cast<int64_t>(Clock::Time() - _startTime);
        if (left < 0) {
            ClosePopup();
            co_return;
        }
        _textRemainTime.SetText(GlobalFunction::GetTimeStringSecond(left, true));
        co_await Seconds(0.25);
    }
}

void TournamentAddOnPopup::OnClickConfirm() {
    SoundManager::Instance().PlaySound(Sound::Click);
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey);
    if (!table)
        return;
    NetworkManager::Instance().tgm_P_TGM_Addon_REQ(_gcKey, _type, table->myClubNumber);
    ClosePopup();
}
