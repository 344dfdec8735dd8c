/*
 * Offers a tournament's add-on and sends the player's acceptance. ShowPopup takes the table key
 * and the server's terms from the bag, fills the labels and starts DoUpdateTime, which counts down
 * and closes the popup when the offer has run out. Confirming sends one request and closes;
 * cancelling, closing or letting the time pass sends nothing. Only the table's key is kept, so its
 * record is looked up again at the click.
 */
#include "boot/AccountManager.h"
#include "club/core/ClubManager.h"
#include "engine/Clock.h"
#include "engine/Widgets.h"
#include "engine/services/Format.h"
#include "framework/JQDebug.h"
#include "framework/UIUtil.h"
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
    UI_FIELDS(Image, _imageChips);
    UI_FIELD(Label, _textBuyIn);
    UI_FIELD(Label, _textAddChips);
    UI_FIELD(Label, _textTotalBuyIns);
    UI_FIELD(Label, _textAddOns);
    UI_FIELD(Label, _textAverageStack);
    UI_FIELD(Label, _textRemainTime);
    UI_FIELD(Button, _buttonConfirm);
    UI_FIELD(Button, _buttonCancel);
    UI_FIELD(Button, _buttonClose);

    int64_t _gcKey = 0;
    // Seconds the offer had left when the popup opened. It is not counted down: the time left is
    // worked out from _startTime.
    int _remainTime = 0;
    double _startTime = 0;
    // Kept from the terms only to be sent back unchanged with the request.
    _e_mtt_addon_type _addOnType{};
};

REGISTER_BEHAVIOUR(TournamentAddOnPopup);

void TournamentAddOnPopup::Awake() {
    _buttonConfirm.OnClick(this, &TournamentAddOnPopup::OnClickConfirm);
    const auto cancel = [this] { ClosePopup(); };
    _buttonCancel.OnClick(this, cancel);
    _buttonClose.OnClick(this, cancel);
}

namespace {
constexpr double kFirstTick = 0.01;
constexpr double kTick = 0.1;
} // namespace

bool TournamentAddOnPopup::ShowPopup() {
    const JQVariant& bag = GetParam();
    if (bag.Count() == 0) {
        JQDebug::LogErr("TournamentAddOnPopup", "ShowPopup - _vParam is null");
        return false;
    }
    _gcKey = bag.Get<int64_t>("gcKey");
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey);
    const P_TGM_AddonCheck_RES* terms = bag.GetObject<P_TGM_AddonCheck_RES>("addon_info");
    // The base comes last in the test, so missing data does not open a popup that would have to be
    // closed again.
    if (!table || !terms || !TablePopup::ShowPopup())
        return false;
    _remainTime = terms->remain_times;
    _startTime = Clock::Time();
    _addOnType = terms->type;

    // A club tournament is paid in the player's chips of that club, any other in gold.
    const bool isClub = table->clubNumber != 0;
    const auto moneyType = isClub ? DataManager::MoneyType::Club_Chip : DataManager::MoneyType::Gold;
    for (const Image& image : _imageChips)
        UIUtil::SetChipImage(moneyType, image);
    if (isClub) {
        // clubNumber decides the currency, while myClubNumber finds the balance. When that club is
        // not found, the label is left empty rather than showing a 0.
        const ClubInfo* club = ClubManager::Instance().GetClub(table->myClubNumber);
        _textCurrentChips.SetText(club ? GlobalFunction::DisplayChipText(club->GetMyChips(), moneyType) : QString());
    } else {
        _textCurrentChips.SetText(
            GlobalFunction::DisplayChipText(AccountManager::Instance().GetCurrency(_e_currency::gold), moneyType));
    }
    _textBuyIn.SetText(GlobalFunction::DisplayChipText(terms->require_gold, moneyType));
    _textAddChips.SetText(Format("{0:#,0}", terms->add_chips));
    _textTotalBuyIns.SetText(Format("{0:#,0}", terms->buyins));
    _textAddOns.SetText(Format("{0:#,0}", terms->addons));
    _textAverageStack.SetText(Format("{0:#,0}", terms->avg_stacks));
    StartRoutine(DoUpdateTime());
    return true;
}

// The offer holds for its seconds and a second more, then goes without a word to the server.
Routine TournamentAddOnPopup::DoUpdateTime() {
    co_await Seconds(kFirstTick);
    while (true) {
        // Time is measured against the clock, not by adding up ticks, so late ticks do not stretch
        // the offer. With 30 seconds, 12.4 elapsed shows 18, 30.5 shows 0, and the popup goes once
        // 31 have passed.
        const double elapsed = Clock::Time() - _startTime;
        if (elapsed > double(_remainTime) + 1) {
            ClosePopup();
            co_return;
        }
        // At the very last tick the whole seconds can reach one past the offer; the text stays at 0 there.
        const int64_t left = std::max<int64_t>(0, _remainTime - static_cast<int64_t>(elapsed));
        _textRemainTime.SetText(GlobalFunction::GetTimeStringSecond(left, true));
        co_await Seconds(kTick);
    }
}

void TournamentAddOnPopup::OnClickConfirm() {
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey);
    if (!table)
        return;
    // The request carries the kind and the club, but no price or chip count.
    NetworkManager::Instance().tgm_P_TGM_Addon_REQ(_gcKey, _addOnType, table->myClubNumber);
    ClosePopup();
}
