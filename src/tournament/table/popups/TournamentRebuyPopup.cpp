/*
 * Offers a rebuy and sends the player's choice to the server. ShowPopup keeps the offer and the
 * balance in members, and OnValueChange works out the price and chips from them again whenever the
 * double toggle changes. IsEndOfPeriod separates two situations: at the end of the period there is
 * a countdown and a refusal is reported, while during play there is no countdown and a refusal
 * brings up the table's rebuy button. The server receives the kind of rebuy, not an amount.
 */
#include "boot/AccountManager.h"
#include "boot/device/SoundManager.h"
#include "club/core/ClubManager.h"
#include "engine/Clock.h"
#include "engine/Widgets.h"
#include "engine/services/Format.h"
#include "framework/Saturating.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "framework/text/TimeText.h"
#include "net/NetworkManager.h"
#include "protocol/tournament/TournamentTableMessages.h"
#include "table/actions/popups/TablePopup.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/NHPLOGameTable.h"
#include "table/core/view/TableLookup.h"

// More chips for gold or club chips: one or two stacks at the end of the rebuy period, within a countdown, or one
// during play while the stack is short.
class TournamentRebuyPopup final : public TablePopup {
public:
    bool ShowPopup() override;

private:
    void Awake() override;
    Routine DoUpdateTime();
    void OnValueChange(bool isDouble);
    void OnClickConfirmButton();
    void OnClickCancelButton();
    bool IsEndOfPeriod() const;

    UI_FIELD(Label, _textCurrentChips);
    UI_FIELDS(Image, _imageChips);
    UI_FIELD(Label, _textBuyIn);
    UI_FIELD(Label, _textAddChips);
    UI_FIELD(Toggle, _toggleDoubleBuyIn);
    UI_FIELD(Label, _textNotDoubleBuyIn);
    UI_FIELD(Label, _textRemainTime);
    UI_FIELD(Node, _goDoubleBuyin);
    UI_FIELD(Node, _goRemainTime);
    UI_FIELD(Node, _goRebuyInfoText);
    UI_FIELD(Button, _goConfirmBtn);
    UI_FIELD(Button, _buttonCancel);
    UI_FIELD(Button, _buttonClose);

    int64_t _gcKey = 0;
    int _remainTime = 0;
    double _startTime = 0;
    _e_mtt_rebuy_type _rebuyType{};
    DataManager::MoneyType _moneyType = DataManager::MoneyType::Gold;
    // The balance when the popup opened; it is not refreshed while the popup is up.
    int64_t _currency = 0;
    // Price of a single stack, as _addChip is its chips; a double is multiplied from these.
    int64_t _buyIn = 0;
    int64_t _addChip = 0;
};

REGISTER_BEHAVIOUR(TournamentRebuyPopup);

namespace {
constexpr double kFirstTick = 0.01;
constexpr double kTick = 0.1;
} // namespace

void TournamentRebuyPopup::Awake() {
    _toggleDoubleBuyIn.OnChanged(this, &TournamentRebuyPopup::OnValueChange);
    _goConfirmBtn.OnClick(this, &TournamentRebuyPopup::OnClickConfirmButton);
    _buttonCancel.OnClick(this, &TournamentRebuyPopup::OnClickCancelButton);
    _buttonClose.OnClick(this, &TournamentRebuyPopup::OnClickCancelButton);
}

// Reads _rebuyType, so ShowPopup has to store the offer's kind before asking. Any kind other than
// these two counts as a rebuy during play.
bool TournamentRebuyPopup::IsEndOfPeriod() const {
    return _rebuyType == _e_mtt_rebuy_type::end_rebuy_single || _rebuyType == _e_mtt_rebuy_type::end_rebuy_double;
}

bool TournamentRebuyPopup::ShowPopup() {
    const JQVariant& bag = GetParam();
    _gcKey = bag.Get<int64_t>("gcKey");
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey);
    if (bag.Count() == 0 || !table || !TablePopup::ShowPopup())
        return false;
    NoUseOnAosBack();
    const P_TGM_Rebuy_CMD* offer = bag.GetObject<P_TGM_Rebuy_CMD>("rebuy_info");
    if (!offer) {
        // The base is already shown at this point, so giving up means closing it.
        ClosePopup();
        return false;
    }
    _remainTime = offer->end_rebuy_remain_times;
    _startTime = Clock::Time();
    _rebuyType = offer->rebuy_ty;

    const bool isClub = table->clubNumber != 0;
    _moneyType = isClub ? DataManager::MoneyType::Club_Chip : DataManager::MoneyType::Gold;
    for (const Image& image : _imageChips)
        UIUtil::SetChipImage(_moneyType, image);
    if (isClub) {
        const ClubInfo* club = ClubManager::Instance().GetClub(table->myClubNumber);
        // An unknown club counts as a balance of 0 for the checks below, but its label is left
        // empty.
        _currency = club ? club->GetMyChips() : 0;
        _textCurrentChips.SetText(club ? GlobalFunction::DisplayChipText(_currency, _moneyType) : QString());
    } else {
        _currency = AccountManager::Instance().GetCurrency(_e_currency::gold);
        _textCurrentChips.SetText(GlobalFunction::DisplayChipText(_currency, _moneyType));
    }
    _buyIn = offer->rebuy_currency;
    _addChip = offer->add_chips;
    // Writes the price and chips of one stack; _buyIn, _addChip and _moneyType must be set by now.
    OnValueChange(false);

    using enum _e_mtt_rebuy_type;
    const bool affordsOne = _currency >= _buyIn;
    _goDoubleBuyin.SetActive(_rebuyType == end_rebuy_double);
    _goConfirmBtn.SetActive(affordsOne);
    if (_rebuyType == end_rebuy_double) {
        // With a price of 5,000 and a balance of 7,000, one stack can be confirmed but the toggle
        // is hidden, as two need 10,000. The saturating sum stays at the top of its range, where a
        // wrapped one could turn negative and look affordable.
        const bool affordsTwo = _currency >= SaturatingAdd(_buyIn, _buyIn);
        _toggleDoubleBuyIn.SetActive(affordsTwo);
        _textNotDoubleBuyIn.SetTerm(affordsTwo ? "common_available" : "game_buyin_popup_insufficient");
    }
    _goRemainTime.SetActive(IsEndOfPeriod());
    _goRebuyInfoText.SetActive(!IsEndOfPeriod());
    if (IsEndOfPeriod())
        StartRoutine(DoUpdateTime());
    SoundManager::Instance().PlaySound(Sound::Popup);
    return true;
}

// The server keeps the deadline: the popup only goes a second after it, and sends nothing.
Routine TournamentRebuyPopup::DoUpdateTime() {
    co_await Seconds(kFirstTick);
    // The loop also ends if there is no label to write to.
    while (_textRemainTime) {
        const double elapsed = Clock::Time() - _startTime;
        if (elapsed > _remainTime + 1) {
            ClosePopup();
            co_return;
        }
        // The seconds still to go, truncated: 30 s read 29 from the first tick, and "0m" in the second after the end.
        const double left = _remainTime - elapsed;
        _textRemainTime.SetText(left < 0 ? QString("0m")
                                         : GlobalFunction::GetTimeStringSecond(static_cast<int64_t>(left), true));
        co_await Seconds(kTick);
    }
}

void TournamentRebuyPopup::OnValueChange(bool isDouble) {
    // For a stack of 10,000 chips at 5,000, the double shows 20,000 chips at 10,000.
    const int count = isDouble ? 2 : 1;
    _textBuyIn.SetText(GlobalFunction::DisplayChipText(SaturatingMul(_buyIn, count), _moneyType));
    _textAddChips.SetText(Format("{0:#,0}", SaturatingMul(_addChip, count)));
}

void TournamentRebuyPopup::OnClickConfirmButton() {
    UIUtil::PlayClick();
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey);
    if (!table)
        return;
    using enum _e_mtt_rebuy_type;
    _e_mtt_rebuy_type bought = _rebuyType;
    // The toggle must be visible as well as on, so a double hidden for lack of money is not
    // bought. An offer of a double can therefore go out as a single, while other kinds are sent
    // unchanged.
    if (_rebuyType == end_rebuy_double)
        bought = _toggleDoubleBuyIn.IsActive() && _toggleDoubleBuyIn.IsOn() ? end_rebuy_double : end_rebuy_single;
    NetworkManager::Instance().tgm_P_TGM_Rebuy_REQ(_gcKey, bought, table->myClubNumber);
    ClosePopup();
}

// Declining the last chance is said to the server; a rebuy during play is only put off, to the table's button.
void TournamentRebuyPopup::OnClickCancelButton() {
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey);
    if (!table)
        return;
    if (IsEndOfPeriod()) {
        // A refusal uses the same request as a purchase, with none as the kind.
        NetworkManager::Instance().tgm_P_TGM_Rebuy_REQ(_gcKey, _e_mtt_rebuy_type::none, table->myClubNumber);
    } else if (NHPLOGameTable* view = FindOpenTable<NHPLOGameTable>(_gcKey).view) {
        // The button is brought up only while the player is still in the table.
        if (table->IsMyPlayerInTable())
            view->ShowRebuyButton(true);
    }
    ClosePopup();
}
