#pragma once

#include "boot/DataManager.h"
#include "engine/Behaviour.h"
#include "engine/Widgets.h"

// The keypad that slides in over the bet controls; its template is the kit's AmountKeypad. It types whole units and
// reports amounts as they are stored (hundredths for gold and club chips). It never shows more than the maximum, but
// may show less than the minimum while the player is typing: the second callback then asks to disable the confirm.
class NumericInputController final : public Behaviour {
public:
    using OnEvent = std::function<void(int64_t amount)>;
    using OnEventDisableConfirmButton = std::function<void(bool disable)>;

    // Shows and reports the minimum.
    void SetMinMax(DataManager::MoneyType moneyType, int64_t minimum, int64_t maximum, int64_t userChips,
                   OnEvent onAmount, OnEventDisableConfirmButton onDisableConfirm);
    void Show(bool show);
    // False from the moment it starts to slide out.
    bool IsShow() const { return _shown && Root().IsActiveSelf(); }

    void OnClickNumericButton(int digit);
    void OnClickBackspaceButton();
    void OnClickClearButton();
    // Closes the keypad unless the amount is too small.
    void OnClickCloseArea();
    bool CheckMinimum() const;

private:
    void Awake() override;
    void OnDisable() override;
    int64_t Unit() const;
    void SetAmount(int64_t amount);

    UI_FIELD(Node, _panel);
    UI_FIELD(Label, _inputText);
    UI_FIELD(Label, _userChipsText);
    UI_FIELD(Button, _buttonCloseArea);
    UI_FIELD(Button, _numpadClear);
    UI_FIELD(Button, _numpadDelete);
    UI_FIELDS(Button, _numpadDigit);

    DataManager::MoneyType _moneyType = DataManager::MoneyType::Gold;
    int64_t _minimum = 0;
    int64_t _maximum = 0;
    int64_t _userChips = 0;
    int64_t _amount = 0;
    bool _isTyped = false; // false while the minimum is shown as a suggestion
    bool _shown = false;
    OnEvent _delegateButton;
    OnEventDisableConfirmButton _delegateDisableConfirmButton;
};
