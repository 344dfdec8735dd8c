#pragma once

#include "boot/DataManager.h"
#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "framework/widgets/NumericInputController.h"
#include "protocol/table/GameMessages.h"
#include "table/actions/betting/AmountRange.h"

class NHPLOInputController;
class TableInfo;

// Chooses the size of a bet or raise, by slider, steps, presets, keypad, dial or wheel. It keeps the amount within the
// prompt's limits and sends it; the server judges. Only the keypad can hold too little, and confirm is off meanwhile.
class BettingControls final : public Behaviour {
public:
    void SetInputController(NHPLOInputController* owner);
    // Starts at the minimum. The confirm button takes the place of `opener`, the bet or raise button.
    void Set(const TableInfo& table, const P_Select_CMD& prompt, _e_select_flag buttonState, const Node& opener);
    void SetSliderByDelta(int steps);
    // A step up or down, as a press of those buttons: with their click.
    void OnClickBetSliderPlusButton();
    void OnClickBetSliderMinusButton();
    // The back key closes the keypad, or else the sizing panel. False when neither was open.
    bool CloseOnBack();

private:
    void Awake() override;
    void Update() override;
    void UpdateBetSliderWhell(bool isTyping);
    void CheckNumpadInput();

    void SetHotKey(const TableInfo& table, const P_Select_CMD& prompt);
    // Every chosen amount lands here, but for the slider's own.
    void SetBetSliderByAmount(int64_t amount);
    void ShowAmount(int64_t amount);
    void OnValueChangedBetSlider();
    void OnClickStep(int steps);
    void OnClickNumericButton();
    void OnClickRaiseConfirm();
    void OnClickCloseArea();

    UI_FIELD(NumericInputController, _numericInputController);
    UI_FIELD(Node, _goSizing);
    UI_FIELDS(Button, _buttonHotKey);
    UI_FIELD(Slider, _sliderBetting);
    UI_FIELD(Button, _buttonMinus);
    UI_FIELD(Button, _buttonPlus);
    UI_FIELD(Button, _buttonNumeric);
    UI_FIELD(Label, _textBetAmount);
    UI_FIELD(Button, _buttonConfirm);
    UI_FIELD(Label, _textConfirmAction);
    UI_FIELD(Label, _textConfirmAmount);
    UI_FIELD(Node, _confirmText);
    UI_FIELD(Button, _buttonCloseSizing);

    Weak<NHPLOInputController> _inputController;
    DataManager::MoneyType _moneyType = DataManager::MoneyType::Gold;
    _e_select_flag _buttonState = CO_BTN_FOLD;
    AmountRange _range;
    int64_t _betAmountToSend = 0;
    int64_t _userChip = 0;
    int64_t _raise = 0;
    bool _isPlacingHandle = false; // the slider follows an amount, which it must not round
    float prevDelta = 0;           // the wheel's, in the last frame
    float wheelSensitive = 19;     // steps for one whole unit of the wheel's axis
};
