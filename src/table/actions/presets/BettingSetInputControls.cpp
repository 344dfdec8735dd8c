#include "table/actions/presets/BettingSetInputControls.h"

#include "framework/UIUtil.h"

REGISTER_BEHAVIOUR(BettingSetInputControls);

namespace {

constexpr double kMostBigBlinds = 100;
constexpr double kMostPercent = 1000;

} // namespace

void BettingSetInputControls::Awake() {
    for (const Button& key : _numpadDigit)
        key.OnClick(this, [this, digit = key.Caption().Text().toInt()] { OnKey(WithDigit(_text, digit, _type)); });
    _buttonDelete.OnClick(this, [this] { OnKey(_text.left(_text.size() - 1)); });
    _goClearButton.OnClick(this, [this] { OnKey({}); });
    _goDotButton.OnClick(this, &BettingSetInputControls::OnClickDotButton);
    _buttonConfirm.OnClick(this, &BettingSetInputControls::OnClickConfirm);
    _buttonCloseArea.OnClick(this, [this] { SetActive(false); });
}

void BettingSetInputControls::Show(Type type, OnConfirmInput onConfirmInput) {
    _type = type;
    _onConfirmInput = std::move(onConfirmInput);
    _goDotButton.SetActive(type == Type::BigBlind);
    _goClearButton.SetActive(type == Type::PercentOfPot);
    ShowText({});
    SetActive(true);
}

QString BettingSetInputControls::WithDigit(const QString& text, int digit, Type type) {
    const QString typed = text + QString::number(digit);
    const bool hasItsDecimal = text.contains('.') && !text.endsWith('.');
    const bool isTooLarge = typed.toDouble() > (type == Type::BigBlind ? kMostBigBlinds : kMostPercent);
    return typed == "0" || hasItsDecimal || isTooLarge ? text : typed;
}

void BettingSetInputControls::OnKey(const QString& text) {
    UIUtil::PlayClick();
    ShowText(text);
}

void BettingSetInputControls::ShowText(const QString& text) {
    _text = text;
    _inputField.SetColor(text.isEmpty() ? "muted" : "gold");
    if (text.isEmpty())
        _inputField.SetTerm(_type == Type::BigBlind ? "option_blind_magnification" : "option_pot_ratio");
    else
        _inputField.SetText(text);
}

void BettingSetInputControls::OnClickDotButton() {
    if (!_text.isEmpty() && !_text.contains('.'))
        OnKey(_text + '.');
}

void BettingSetInputControls::OnClickConfirm() {
    UIUtil::PlayClick();
    SetActive(false);
    if (!_text.isEmpty())
        _onConfirmInput(_text.toFloat());
}
