/*
 * Runs the panel where the player sizes a bet or a raise. Set loads one decision: its limits,
 * stack, action and quick-bet buttons. After that the slider, the wheel, the step buttons, the
 * presets and the keypad all end in ShowAmount, which stores _betAmountToSend and updates the
 * texts and the confirm button to match. Confirming sends that amount through the input
 * controller, which SetInputController must have supplied before the panel updates.
 */
#include "table/actions/betting/BettingControls.h"

#include "engine/Input.h"
#include "framework/Saturating.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "net/DesktopLink.h"
#include "table/actions/betting/BetPresets.h"
#include "table/actions/panel/NHPLOInputController.h"
#include "table/core/records/TableInfo.h"

#include <QScopedValueRollback>

REGISTER_BEHAVIOUR(BettingControls);

void BettingControls::Awake() {
    // Gives the slider the same scale as the positions that BetSliderAmountAt and
    // BetSliderPositionOf work in.
    _sliderBetting.SetSteps(AmountRange::kLastPosition);
    _sliderBetting.OnChanged(this, &BettingControls::OnValueChangedBetSlider);
    _buttonMinus.OnClick(this, &BettingControls::OnClickBetSliderMinusButton);
    _buttonPlus.OnClick(this, &BettingControls::OnClickBetSliderPlusButton);
    _buttonNumeric.OnClick(this, &BettingControls::OnClickNumericButton);
    _buttonConfirm.OnClick(this, &BettingControls::OnClickRaiseConfirm);
    _buttonCloseSizing.OnClick(this, &BettingControls::OnClickCloseArea);
    _confirmText.SetActive(DesktopLink::Current() != nullptr);
}

void BettingControls::Update() {
    const bool isTyping = _numericInputController->IsShow();
    _goSizing.SetActive(!isTyping);
    if (!_inputController->TakesKeys())
        return;
    UpdateBetSliderWhell(isTyping);
    // Runs even while the keypad is up, unlike the wheel.
    CheckNumpadInput();
}

// The wheel's axis moves a tenth for each notch, so one notch makes one step and a quicker turn a few more. A wheel
// that keeps the same speed over several frames moves the bet once.
void BettingControls::UpdateBetSliderWhell(bool isTyping) {
    constexpr float kAxisPerNotch = 0.1f;
    const float delta = static_cast<float>(Input::WheelNotches()) * kAxisPerNotch * wheelSensitive;
    // Not while the keypad is up: the amount sent would change behind the number that the keypad shows.
    if (delta != 0 && delta != prevDelta && !isTyping)
        SetSliderByDelta(static_cast<int>(delta));
    // Recorded on still frames too, so that the same turn of the wheel counts again after a pause.
    prevDelta = delta;
}

// Return and the keypad's Enter confirm as they come up.
void BettingControls::CheckNumpadInput() {
    if (Input::KeyUp(Qt::Key_Return) || Input::KeyUp(Qt::Key_Enter))
        OnClickRaiseConfirm();
}

void BettingControls::SetInputController(NHPLOInputController* owner) {
    _inputController = owner;
}

// The limits, stack and action have to be stored before SetHotKey and SetBetSliderByAmount, which
// read them. The larger of the offered raise and bet is the minimum, capped by the maximum: a
// raise of 400 with a maximum of 250 makes both limits 250, leaving a single amount.
void BettingControls::Set(const TableInfo& table, const P_Select_CMD& prompt, _e_select_flag buttonState,
                          const Node& opener) {
    const P_Select& offer = prompt._rSelect;
    const bool stepsByBigBlind = GameSettingManager::Instance().GetBetSliderUnit() == BetSlideUnit::BigBlind;
    _moneyType = table.moneyType;
    _buttonState = buttonState;
    _userChip = prompt._long_userChip;
    _raise = offer._long_raiseChip;
    // A stack that is short of a full raise can still go in. Its minimum is the stack: above it, the panel would show
    // more than the player has, and more than it sends.
    _range = {.minimum = std::min(std::max(offer._long_raiseChip, offer._long_betChip), offer._long_maxRaiseChip),
              .maximum = offer._long_maxRaiseChip,
              .step = stepsByBigBlind ? table.bigBlind : table.smallBlind};

    _buttonConfirm.SetSize(opener.Size());
    _buttonConfirm.SetPosition(opener.Position());
    _goSizing.SetActive(true);
    SetHotKey(table, prompt);
    SetBetSliderByAmount(_range.minimum);
}

void BettingControls::SetHotKey(const TableInfo& table, const P_Select_CMD& prompt) {
    const GameSettingManager& settings = GameSettingManager::Instance();
    const BetSituation situation{.range = _range,
                                 .userChip = _userChip,
                                 .potSizeBet = prompt.calc_bet_pot_chip,
                                 .bigBlind = table.bigBlind,
                                 .isPotLimit = table.gameType == _e_game_limit::pot_limit};
    for (int i = 0; i < std::ssize(_buttonHotKey); ++i) {
        const BetPreset preset =
            table.state == CO_STATE_BET_FIRST
                ? PreFlopPreset(settings.GetPreFlopBetType(i), settings.GetPreFlopBetAmount(i), situation)
                : PostFlopPreset(settings.GetPostFlopBetType(i), settings.GetPostFlopBetAmount(i), situation);
        _buttonHotKey[i].Caption().SetText(preset.label);
        _buttonHotKey[i].SetDisable(!preset.isAvailable);
        // The amount is captured now, so the button keeps the value worked out for this decision.
        // A click only sets the slider and sends nothing.
        _buttonHotKey[i].OnClick(this, [this, amount = preset.amount] {
            UIUtil::PlayClick();
            SetBetSliderByAmount(amount);
        });
    }
}

// Steps count from the amount itself, not from the handle's position, so 230 with a step of 50
// goes to 280. ShareOf with a denominator of 1 multiplies without overflow, and the clamp stops at
// the limits.
void BettingControls::SetSliderByDelta(int steps) {
    SetBetSliderByAmount(_range.Clamp(SaturatingAdd(_betAmountToSend, ShareOf(_range.step, steps, 1))));
}

// A change notice from moving the handle would replace the exact amount with one worked out from
// the position. The flag blocks that until this function returns.
void BettingControls::SetBetSliderByAmount(int64_t amount) {
    const QScopedValueRollback placing(_isPlacingHandle, true);
    _sliderBetting.SetStep(BetSliderPositionOf(_range, amount));
    ShowAmount(amount);
}

void BettingControls::OnValueChangedBetSlider() {
    if (!_isPlacingHandle)
        ShowAmount(BetSliderAmountAt(_range, _sliderBetting.Step()));
}

void BettingControls::ShowAmount(int64_t amount) {
    _betAmountToSend = amount;
    const QString text = GlobalFunction::DisplayChipText(amount, _moneyType);
    _textBetAmount.SetText(text);
    _textConfirmAmount.SetText(text);
    // Compared with the stack, not with the range's maximum: a maximum below the stack is still
    // shown as a bet or a raise.
    const bool isAllIn = amount == _userChip;
    _textConfirmAction.SetTerm(isAllIn                      ? "action_allin_u"
                               : _buttonState == CO_BTN_BET ? "action_bet_u"
                                                            : "action_raise_u");
    // All in looks the same here as in the row of actions.
    _buttonConfirm.Set("tone", isAllIn ? "purple" : "gold");
    _buttonConfirm.SetDisable(amount < _range.minimum);
}

void BettingControls::OnClickBetSliderPlusButton() {
    OnClickStep(1);
}

void BettingControls::OnClickBetSliderMinusButton() {
    OnClickStep(-1);
}

void BettingControls::OnClickStep(int steps) {
    UIUtil::PlayClick();
    SetSliderByDelta(steps);
}

void BettingControls::OnClickNumericButton() {
    UIUtil::PlayClick();
    if (_numericInputController->IsShow())
        return _numericInputController->Show(false);
    // An amount from the keypad takes the same path as a preset. The keypad can also switch the
    // confirm button off or on, and the next ShowAmount decides that state afresh.
    _numericInputController->SetMinMax(_moneyType, _range.minimum, _range.maximum, _userChip,
                                       Guarded([this](int64_t amount) { SetBetSliderByAmount(amount); }),
                                       Guarded([this](bool disable) { _buttonConfirm.SetDisable(disable); }));
    _numericInputController->Show(true);
}

void BettingControls::OnClickRaiseConfirm() {
    UIUtil::PlayClick();
    // Return and Enter reach this function without going through the button, so its disabled state
    // has to be checked here.
    if (_buttonConfirm.IsDisable())
        return;
    // The whole stack goes as a bet or a raise, never as one of the all-in actions.
    const _e_select_flag action = _betAmountToSend != _userChip ? _buttonState
                                  : _raise == 0                 ? CO_BTN_BET
                                                                : CO_BTN_RAISE;
    _inputController->SendActionSelect(_e_bet_action::Normal, action, _range.Clamp(_betAmountToSend));
}

// Closes one layer for each call, the keypad before the panel, and returns false if the panel was
// not active and nothing was done.
bool BettingControls::CloseOnBack() {
    if (!IsActive())
        return false;
    if (_numericInputController->IsShow())
        _numericInputController->OnClickCloseArea();
    else
        OnClickCloseArea();
    return true;
}

// Goes back to the action controls without sending anything.
void BettingControls::OnClickCloseArea() {
    UIUtil::PlayClick();
    _inputController->SetControls(InputController::Action);
}
