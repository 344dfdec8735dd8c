#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

#include <functional>

// The keypad for a preset's number: up to 100 big blinds with one decimal, or up to 1,000 percent of the pot.
class BettingSetInputControls final : public Behaviour {
public:
    enum class Type { BigBlind, PercentOfPot };
    using OnConfirmInput = std::function<void(float value)>;

    // Starts empty. The callback does not run when it is confirmed empty, or closed.
    void Show(Type type, OnConfirmInput onConfirmInput);
    // The text with that digit typed after it; unchanged where the digit is refused.
    static QString WithDigit(const QString& text, int digit, Type type);

private:
    void Awake() override;
    void OnKey(const QString& text);
    void ShowText(const QString& text);
    void OnClickDotButton();
    void OnClickConfirm();

    UI_FIELD(Label, _inputField);
    UI_FIELDS(Button, _numpadDigit);
    UI_FIELD(Button, _goDotButton);
    UI_FIELD(Button, _goClearButton);
    UI_FIELD(Button, _buttonDelete);
    UI_FIELD(Button, _buttonConfirm);
    UI_FIELD(Button, _buttonCloseArea);

    Type _type = Type::BigBlind;
    QString _text;
    OnConfirmInput _onConfirmInput;
};
