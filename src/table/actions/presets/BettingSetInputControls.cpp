/*
 * Builds a number as text, key by key, and hands it over as a float on confirmation. Show sets the
 * type and the callback and clears the text, so it must come before any input. Digits pass through
 * WithDigit, which answers a refused one with the old text, and ShowText is the only place that
 * stores and displays the result.
 */
#include "table/actions/presets/BettingSetInputControls.h"

#include "framework/UIUtil.h"

REGISTER_BEHAVIOUR(BettingSetInputControls);

namespace {

constexpr int64_t kMostBigBlinds = 100;
constexpr int64_t kMostPercent = 1000;

} // namespace

void BettingSetInputControls::Awake() {
    // The digit is read from the caption once, here, so each caption must already be a plain
    // number.
    for (const Button& key : _numpadDigit)
        key.OnClick(this, [this, digit = key.Caption().Text().toInt()] { OnKey(WithDigit(_text, digit, _type)); });
    _buttonDelete.OnClick(this, [this] {
        if (!_text.isEmpty())
            OnKey(_text.left(_text.size() - 1));
    });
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

// A digit is judged by the whole number typed so far times ten, plus the digit, also after the point: so a multiplier
// has a decimal only below 10.
QString BettingSetInputControls::WithDigit(const QString& text, int digit, Type type) {
    const bool hasPoint = text.contains('.');
    // Allows one decimal: "2.5" no longer ends in the point, so a further digit is refused.
    if ((text.isEmpty() && digit == 0) || (hasPoint && !text.endsWith('.')))
        return text;
    const int64_t whole = static_cast<int64_t>(text.toDouble());
    // For big blinds, "10" then 0 makes 100 and passes, but 1 makes 101 and is refused. "9." then
    // 5 counts as 95 and gives "9.5".
    if (whole * 10 + digit > (type == Type::BigBlind ? kMostBigBlinds : kMostPercent))
        return text;
    // Empty text counts as 0, which is left out: a first 5 gives "5", not "05".
    return (whole == 0 ? QString() : QString::number(whole)) + (hasPoint ? "." : "") + QString::number(digit);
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

// Every tap clicks, also one that adds no point.
void BettingSetInputControls::OnClickDotButton() {
    UIUtil::PlayClick();
    if (!_text.isEmpty() && !_text.contains('.'))
        ShowText(_text + '.');
}

void BettingSetInputControls::OnClickConfirm() {
    UIUtil::PlayClick();
    SetActive(false);
    if (!_text.isEmpty())
        _onConfirmInput(_text.toFloat());
}
