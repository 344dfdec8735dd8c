#include "framework/widgets/NumericInputController.h"

#include "engine/Tween.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"

REGISTER_BEHAVIOUR(NumericInputController);

namespace {

constexpr QPointF kOffScreen(-600, 0);
constexpr double kSlideSeconds = 0.5;

} // namespace

void NumericInputController::Awake() {
    for (const Button& key : _numpadDigit)
        key.OnClick(this, [this, digit = key.Caption().Text().toInt()] { OnClickNumericButton(digit); });
    _numpadClear.OnClick(this, &NumericInputController::OnClickClearButton);
    _numpadDelete.OnClick(this, &NumericInputController::OnClickBackspaceButton);
    _buttonCloseArea.OnClick(this, &NumericInputController::OnClickCloseArea);
}

void NumericInputController::OnDisable() {
    _panel.StopTweens();
    _shown = false;
    // Else it would come back with whatever hid it.
    SetActive(false);
}

void NumericInputController::SetMinMax(DataManager::MoneyType moneyType, int64_t minimum, int64_t maximum,
                                       int64_t userChips, OnEvent onAmount,
                                       OnEventDisableConfirmButton onDisableConfirm) {
    _moneyType = moneyType;
    _minimum = minimum;
    _maximum = maximum;
    _userChips = userChips;
    _delegateButton = std::move(onAmount);
    _delegateDisableConfirmButton = std::move(onDisableConfirm);
    _isTyped = false;
    SetAmount(minimum);
}

void NumericInputController::Show(bool show) {
    _shown = show;
    _buttonCloseArea.SetActive(show);
    if (!show) {
        Animate(_panel).OffsetTo(kOffScreen, kSlideSeconds, Ease::OutExpo).OnComplete([this] { SetActive(false); });
        return;
    }
    SetActive(true);
    _userChipsText.SetText(GlobalFunction::DisplayChipText(_userChips, _moneyType));
    _panel.SetOffset(kOffScreen);
    Animate(_panel).OffsetTo({}, kSlideSeconds, Ease::OutExpo);
}

void NumericInputController::OnClickNumericButton(int digit) {
    UIUtil::PlayClick();
    // A digit typed over the suggested minimum starts a new number, but a 0 is appended to it. The same amount typed
    // by the player goes on: giving way to it too would leave every amount that begins with the minimum's digits
    // (1,005 at a minimum of 100) impossible to type.
    const int64_t units = !_isTyped && digit != 0 ? 0 : _amount / Unit();
    _isTyped = true;
    const int64_t mostUnits = _maximum / Unit();
    const bool tooLarge = digit > mostUnits || units > (mostUnits - digit) / 10;
    SetAmount(tooLarge ? _maximum : (units * 10 + digit) * Unit());
    // Also at the maximum, or a confirm turned off by a short amount would stay off over a valid one.
    CheckMinimum();
}

void NumericInputController::OnClickBackspaceButton() {
    if (!_delegateButton)
        return;
    UIUtil::PlayClick();
    if (_amount == 0)
        return;
    _isTyped = true;
    if (_amount % Unit() == 0)
        SetAmount(_amount / Unit() / 10 * Unit());
    else
        SetAmount(_amount - _amount % (_amount % 10 != 0 ? 10 : 100));
    CheckMinimum();
}

void NumericInputController::OnClickClearButton() {
    _isTyped = false;
    SetAmount(_minimum);
    CheckMinimum();
}

void NumericInputController::OnClickCloseArea() {
    if (CheckMinimum())
        Show(false);
}

bool NumericInputController::CheckMinimum() const {
    if (!_delegateDisableConfirmButton)
        return false;
    _delegateDisableConfirmButton(_amount < _minimum);
    return _amount >= _minimum;
}

int64_t NumericInputController::Unit() const {
    using enum DataManager::MoneyType;
    return _moneyType == Gold || _moneyType == Club_Chip ? 100 : 1;
}

void NumericInputController::SetAmount(int64_t amount) {
    _amount = amount;
    _inputText.SetText(GlobalFunction::DisplayChipText(amount, _moneyType));
    _inputText.SetColor(amount < _minimum ? "negative" : "gold");
    if (_delegateButton)
        _delegateButton(amount);
}
