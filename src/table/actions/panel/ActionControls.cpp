#include "table/actions/panel/ActionControls.h"

#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "table/actions/panel/NHPLOInputController.h"

REGISTER_BEHAVIOUR(ActionControls);

namespace {

struct ActionButton {
    _e_select_flag action;
    const char* term; // null for a label that reads the same in every language
    const char* color;
    int64_t P_Select::*amount = nullptr; // shown under the label, and sent
    const char* text = nullptr;
};

// In the order of the row. Blinds and antes are posted without asking, and showing cards has a button of its own.
constexpr ActionButton kButtons[] = {
    {CO_BTN_FOLD, "action_fold_u", "red"},
    {CO_BTN_CHECK, "action_check_u", "green"},
    {CO_BTN_CALL, "action_call_u", "green", &P_Select::_long_betChip},
    {CO_BTN_BET, "action_bet_u", "gold"},
    {CO_BTN_RAISE, "action_raise_u", "gold"},
    {CO_BTN_ALLIN, "action_allin_u", "purple", &P_Select::_long_maxRaiseChip},
    {CO_BTN_ALLIN_RAISE, "action_allin_u", "purple", &P_Select::_long_maxRaiseChip},
    {CO_BTN_YOULOSTMUCK, nullptr, "raised", nullptr, "Muck"},
    {CO_BTN_YOUWONDONTSHOW, nullptr, "raised", nullptr, "Don't Show"},
};

} // namespace

void ActionControls::SetInputController(NHPLOInputController* owner) {
    _inputController = owner;
}

void ActionControls::Set(const P_Select& offer, DataManager::MoneyType moneyType) {
    auto slot = _actionButton.begin();
    for (const ActionButton& button : kButtons) {
        if (!(offer._int_btnFlags & button.action) || slot == _actionButton.end())
            continue;
        const int64_t amount = button.amount ? offer.*button.amount : 0;
        if (button.term)
            slot->Caption().SetTerm(button.term);
        else
            slot->Caption().SetText(button.text);
        slot->Set("tone", button.color);
        slot->Set("amount", amount > 0 ? GlobalFunction::DisplayChipText(amount, moneyType) : QString());
        slot->OnClick(this, [this, action = button.action, amount, node = *slot] { OnClick(action, amount, node); });
        slot++->SetActive(true);
    }
    for (; slot != _actionButton.end(); ++slot)
        slot->SetActive(false);
}

void ActionControls::OnClick(_e_select_flag action, int64_t betChip, const Node& slot) {
    UIUtil::PlayClick();
    if (action == CO_BTN_BET || action == CO_BTN_RAISE)
        _inputController->ShowBettingControll(action, slot);
    else if (action == CO_BTN_YOULOSTMUCK || action == CO_BTN_YOUWONDONTSHOW)
        _inputController->Muck();
    else
        _inputController->SendActionSelect(_e_bet_action::Normal, action, betChip);
}
