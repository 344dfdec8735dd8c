#include "boot/AccountManager.h"
#include "boot/device/SoundManager.h"
#include "club/core/ClubManager.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/UIUtil.h"
#include "net/NetworkManager.h"
#include "table/actions/buyin/BuyInRange.h"
#include "table/actions/popups/TablePopup.h"
#include "table/actions/popups/TablePopupArguments.h"
#include "table/core/records/TableInfo.h"

#include <cmath>

// How many chips to bring to a table: the buy-in that the server asks for, or a top-up. A buy-in that is cancelled or
// runs out of time gives the seat up.
class BuyInPopup final : public TablePopup {
public:
    using Type = BuyInPopupType;

    bool ShowPopup() override;

private:
    void Awake() override;

    void Set(const TableInfo& table, int64_t balance, int64_t userChips);
    void RefreshAmount();
    Routine DoCountDown(int buyInSeconds, int ratholingSeconds);
    void DisplayLeftTime(int seconds);
    void DisplayNotice(int seconds);
    // After a language change: the title, the stakes and the rathole notice are written again.
    void OnLocalize();
    void OnClickLimit(int64_t position);
    void OnClickOKButton();
    void OnClickCancelButton();
    // Nothing is sent for a seat that was lost meanwhile.
    void Send(_e_buyin_t type, int64_t amount, int64_t balance) const;

    UI_FIELD(Label, _textTitle);
    UI_FIELD(Image, _imageMoneyType);
    UI_FIELD(Label, _textBlind);
    UI_FIELD(Label, _textBalanceTitle);
    UI_FIELD(Label, _textAvailableBalance);
    UI_FIELD(Label, _textMinBuyIn);
    UI_FIELD(Label, _textMaxBuyIn);
    UI_FIELD(Label, _textAmountValue);
    UI_FIELD(Label, _textLeftTime);
    UI_FIELD(Node, _goNotice);
    UI_FIELD(Label, _textRatholingTime);
    UI_FIELD(Slider, _sliderBuyIn);
    UI_FIELD(Button, _buttonMinimum);
    UI_FIELD(Button, _buttonMaximum);
    UI_FIELD(Button, _buttonOK);
    UI_FIELD(Button, _buttonCancel);
    UI_FIELD(Button, _buttonClose);

    std::weak_ptr<TableInfo> _tableInfo;
    Type _type = Type::BuyIn;
    DataManager::MoneyType _moneyType = DataManager::MoneyType::Gold;
    int32_t _clubNumber = 0;
    AmountRange _range;
    int64_t _sendAmount = 0;
    int _ratholeSeconds = 0;
};

REGISTER_BEHAVIOUR(BuyInPopup);

namespace {

// A player who has just gone broke is asked while the last hand's result is still being shown.
constexpr int kResultSeconds = 6;
constexpr int kWarningSeconds = 6;
constexpr double kTickSeconds = 0.5;

const char* TitleOf(BuyInPopupType type) {
    switch (type) {
    case BuyInPopupType::AddChips: return "menu_Add chips";
    case BuyInPopupType::Rebuy: return "clubgame_rebuy";
    case BuyInPopupType::RemoveChips: return "common_remove_chip";
    default: return "common_buy-in";
    }
}

QString StakesOf(const TableInfo& table) {
    const auto text = [&](int64_t amount) { return GlobalFunction::DisplayChipUnitText(amount, table.moneyType); };
    return GlobalFunction::GetGameTypeString(table.gameType) + ' ' +
           (table.IsOpenFace() ? text(table.stake) : text(table.smallBlind) + " / " + text(table.bigBlind));
}

// The balance that goes with a buy-in is the one the table plays for; other money has none.
int64_t BalanceOf(DataManager::MoneyType money, int32_t clubNumber) {
    switch (money) {
    case DataManager::MoneyType::Club_Chip: {
        const ClubInfo* club = ClubManager::Instance().GetClub(clubNumber);
        return club ? club->GetMyChips() : 0;
    }
    case DataManager::MoneyType::Gold: return AccountManager::Instance().GetCurrency(_e_currency::gold);
    default: return 0;
    }
}

QString TimeLeftText(int seconds) {
    return Format("{0} : {1}", Terms::Get("filter_title_timeleft"), GlobalFunction::GetTimeStringHour(seconds));
}

} // namespace

void BuyInPopup::Awake() {
    _sliderBuyIn.SetSteps(AmountRange::kLastPosition);
    _sliderBuyIn.OnChanged(this, &BuyInPopup::RefreshAmount);
    _buttonMinimum.OnClick(this, [this] { OnClickLimit(0); });
    _buttonMaximum.OnClick(this, [this] { OnClickLimit(AmountRange::kLastPosition); });
    _buttonOK.OnClick(this, &BuyInPopup::OnClickOKButton);
    _buttonCancel.OnClick(this, &BuyInPopup::OnClickCancelButton);
    _buttonClose.OnClick(this, &BuyInPopup::OnClickCancelButton);
    Terms::OnChanged(Guarded([this] { OnLocalize(); }));
}

void BuyInPopup::OnLocalize() {
    const auto table = _tableInfo.lock();
    if (!table)
        return;
    _textTitle.SetTerm(TitleOf(_type));
    _textBlind.SetText(StakesOf(*table));
    if (_goNotice.IsActive())
        DisplayNotice(_ratholeSeconds);
}

bool BuyInPopup::ShowPopup() {
    const JQVariant& bag = GetParam();
    _tableInfo = bag.Get<std::weak_ptr<TableInfo>>("TableInfo");
    const auto table = _tableInfo.lock();
    const auto seat = table ? table->GetMySeatInfo() : nullptr;
    // Without a seat the popup is not shown at all: shown unfilled, with the back key off, it could not be left.
    if (!seat || !TablePopup::ShowPopup())
        return false;

    NoUseOnAosBack();
    _type = bag.Get("Type", Type::BuyIn);
    _clubNumber = bag.Get<int32_t>("ClubNumber");
    Set(*table, bag.Get<int64_t>("AvaliableBalance"), bag.Get<int64_t>("UserChips"));
    SoundManager::Instance().PlaySound(Sound::Popup);
    const int seconds = bag.Get<int>("TimeCount") - (seat->IsReserve() ? 0 : kResultSeconds);
    StartRoutine(DoCountDown(seconds, bag.Get<int>("ratholingTimeCount")));
    return true;
}

void BuyInPopup::Set(const TableInfo& table, int64_t balance, int64_t userChips) {
    _moneyType = table.moneyType;
    _range = BuyInRange(_type, table, balance, userChips);

    const bool isClub = _moneyType == DataManager::MoneyType::Club_Chip;
    _textTitle.SetTerm(TitleOf(_type));
    _buttonOK.Caption().SetTerm(_type == Type::BuyIn ? "buyin_confirm" : "common_confirm");
    _imageMoneyType.SetSprite(isClub ? "club_chip" : "gold");
    _imageMoneyType.SetActive(isClub || _moneyType == DataManager::MoneyType::Gold);
    _textBlind.SetText(StakesOf(table));
    _textBalanceTitle.SetTerm(isClub ? "buyin_your_club_chips" : "buyin_your_gold");
    _textAvailableBalance.SetText(GlobalFunction::DisplayChipText(balance, _moneyType));
    _textMinBuyIn.SetTerm("buyin_min", GlobalFunction::DisplayChipText(_range.minimum, _moneyType));
    _textMaxBuyIn.SetTerm("buyin_max", GlobalFunction::DisplayChipText(_range.maximum, _moneyType));
    _sliderBuyIn.SetInteractable(_range.minimum != _range.maximum);
    _sliderBuyIn.SetStep(_type == Type::AddChips ? AmountRange::kLastPosition : 0);
    RefreshAmount();
}

void BuyInPopup::RefreshAmount() {
    // Rounding down to the big blind could leave the amount below the table's minimum, which the server refuses as a
    // buy-in; the range keeps it at the minimum instead.
    _sendAmount = _range.AmountAt(_sliderBuyIn.Step());
    _textAmountValue.SetText(GlobalFunction::DisplayChipText(_sendAmount, _moneyType));
}

// Either time may be 0, for no limit. Both run on while the app is in the background. The rathole time counts down
// also when the buy-in itself has no limit, so that what it shows is never a stale time.
Routine BuyInPopup::DoCountDown(int buyInSeconds, int ratholingSeconds) {
    _textLeftTime.SetActive(buyInSeconds > 0);
    _goNotice.SetActive(ratholingSeconds > 0);
    const double start = Clock::RealSeconds();
    while (buyInSeconds > 0 || ratholingSeconds > 0) {
        const int elapsed = static_cast<int>(std::lround(Clock::RealSeconds() - start));
        if ((buyInSeconds > 0 && elapsed > buyInSeconds) || (ratholingSeconds > 0 && elapsed > ratholingSeconds)) {
            OnClickCancelButton();
            co_return;
        }
        if (buyInSeconds > 0)
            DisplayLeftTime(buyInSeconds - elapsed);
        if (ratholingSeconds > 0)
            DisplayNotice(ratholingSeconds - elapsed);
        co_await Seconds(kTickSeconds);
    }
}

void BuyInPopup::DisplayLeftTime(int seconds) {
    _textLeftTime.SetText(TimeLeftText(seconds));
    _textLeftTime.SetColor(seconds < kWarningSeconds ? "negative" : "text");
}

void BuyInPopup::DisplayNotice(int seconds) {
    _ratholeSeconds = seconds;
    _goNotice.SetActive(seconds > 0);
    _textRatholingTime.SetText(TimeLeftText(seconds));
}

void BuyInPopup::OnClickLimit(int64_t position) {
    UIUtil::PlayClick();
    if (_range.minimum != _range.maximum)
        _sliderBuyIn.SetStep(position);
}

void BuyInPopup::OnClickOKButton() {
    JQDebug::Log("BuyInPopup", "Amount [{0}]", _sendAmount);
    UIUtil::PlayClick();
    if (_type == Type::BuyIn || _type == Type::AddChips || _type == Type::Rebuy)
        Send(_e_buyin_t::buyin, _sendAmount, BalanceOf(_moneyType, _clubNumber));
    ClosePopup();
}

void BuyInPopup::OnClickCancelButton() {
    UIUtil::PlayClick();
    if (_type == Type::BuyIn || _type == Type::Rebuy)
        Send(_e_buyin_t::cancel, 0, 0);
    ClosePopup();
}

void BuyInPopup::Send(_e_buyin_t type, int64_t amount, int64_t balance) const {
    if (const auto table = _tableInfo.lock(); table && table->IsMyPlayerInTable())
        NetworkManager::Instance().game_P_Buyin_REQ(table->gcKey, type, amount, balance);
}
