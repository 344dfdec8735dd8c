#include "table/actions/panel/ActionControls.h"

#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "table/actions/panel/NHPLOInputController.h"

REGISTER_BEHAVIOUR(ActionControls);

namespace {

struct ActionButton {
    _e_select_flag action;
    const char* term = nullptr; // none for a label that reads the same in every language
    const char* color = nullptr;
    const char* text = nullptr;
};

// In the order of the row, whatever the values of the bits. A bit without a label (a blind, an ante, sitting out,
// waiting for the big blind) still takes its slot, which keeps what it showed last and does nothing. Showing cards has
// a button of its own.
constexpr ActionButton kButtons[] = {
    {CO_BTN_ANTE},
    {CO_BTN_SMALL},
    {CO_BTN_BIG},
    {CO_BTN_POST},
    {CO_BTN_DEAD},
    {CO_BTN_BRINGIN},
    {CO_BTN_FOLD, "action_fold_u", "red"},
    {CO_BTN_CHECK, "action_check_u", "green"},
    {CO_BTN_CALL, "action_call_u", "green"},
    {CO_BTN_BET, "action_bet_u", "gold"},
    {CO_BTN_RAISE, "action_raise_u", "gold"},
    {CO_BTN_ALLIN, "action_allin_u", "purple"},
    {CO_BTN_ALLIN_RAISE, "action_allin_u", "purple"},
    {CO_BTN_YOULOSTMUCK, nullptr, "raised", "Muck"},
    {CO_BTN_YOUWONDONTSHOW, nullptr, "raised", "Don't Show"},
    {CO_BTN_SITOUT},
    {CO_BTN_WAITFORBB},
};

// What a tap sends: all-ins go in with the prompt's largest amount, not the stack.
int64_t AmountOf(_e_select_flag action, const P_Select& offer) {
    switch (action) {
    case CO_BTN_CALL: return offer._long_betChip;
    case CO_BTN_ALLIN:
    case CO_BTN_ALLIN_RAISE: return offer._long_maxRaiseChip;
    default: return 0;
    }
}

} // namespace

void ActionControls::SetInputController(NHPLOInputController* owner) {
    _inputController = owner;
}

void ActionControls::ShowButtons(bool show) {
    for (const Button& slot : _actionButton)
        slot.SetActive(show);
}

void ActionControls::Set(const P_Select& offer, DataManager::MoneyType moneyType) {
    ShowButtons(false);
    auto slot = _actionButton.begin();
    for (const ActionButton& button : kButtons) {
        if (!(offer._int_btnFlags & button.action) || slot == _actionButton.end())
            continue;
        const int64_t amount = AmountOf(button.action, offer);
        if (button.term)
            slot->Caption().SetTerm(button.term);
        else if (button.text)
            slot->Caption().SetText(button.text);
        if (button.color) {
            slot->Set("tone", button.color);
            // Only the call shows its amount, on a line of its own.
            slot->Set("amount",
                      button.action == CO_BTN_CALL ? GlobalFunction::DisplayChipText(amount, moneyType) : QString());
        }
        slot->OnClick(this, [this, action = button.action, amount, node = *slot] { OnClick(action, amount, node); });
        slot++->SetActive(true);
    }
}

void ActionControls::OnClick(_e_select_flag action, int64_t betChip, const Node& slot) {
    UIUtil::PlayClick();
    switch (action) {
    case CO_BTN_CHECK:
    case CO_BTN_CALL:
    case CO_BTN_FOLD:
    case CO_BTN_ALLIN:
    case CO_BTN_ALLIN_RAISE: return _inputController->SendActionSelect(_e_bet_action::Normal, action, betChip);
    case CO_BTN_BET:
    case CO_BTN_RAISE: return _inputController->ShowBettingControll(action, slot);
    case CO_BTN_YOULOSTMUCK:
    case CO_BTN_YOUWONDONTSHOW: return _inputController->Muck();
    default: return;
    }
}
