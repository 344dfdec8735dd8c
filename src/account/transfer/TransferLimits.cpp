/*
 * Turns the limits in the game configuration into text and into input for the amount rule. The
 * allowance left today is passed in by the caller, while the gold balance is read anew on each
 * call, so a check uses the balance of that moment.
 */
#include "account/transfer/TransferLimits.h"

#include "boot/AccountManager.h"
#include "boot/GameConfig.h"
#include "engine/services/Format.h"
#include "engine/services/Terms.h"
#include "framework/text/MoneyText.h"

QString TransferLimits::LimitsLine() {
    const QString minimum = GlobalFunction::DisplayChipUnitText(GameConfig::transferGoldMinCount);
    // A configured maximum of 0 means there is none, so only the minimum is named.
    if (GameConfig::transferGoldMaxCount == 0)
        return Format("Transfer must be over {0} Gold", minimum);
    return Terms::Format("transfer_sendgold_info", minimum,
                         GlobalFunction::DisplayChipUnitText(GameConfig::transferGoldMaxCount));
}

QString TransferLimits::LeftTodayLine(int64_t leftToday) {
    return Terms::Format("transfer_Amount_left_today", GlobalFunction::DisplayChipText(leftToday));
}

TransferAmountRule::Limits TransferLimits::Current(int64_t leftToday) {
    return {.minimum = GameConfig::transferGoldMinCount,
            .maximum = GameConfig::transferGoldMaxCount,
            .leftToday = leftToday,
            .gold = AccountManager::Instance().GetCurrency(_e_currency::gold)};
}

void TransferLimits::OnAmountChanged(TransferAmountRule& rule, const InputField& field, const Button& button,
                                     const QString& text, int64_t leftToday) {
    const TransferAmountRule::Outcome outcome = rule.OnChanged(text, Current(leftToday));
    // The button comes before the rewrite: the nested run sets it for the final text, and setting
    // it afterwards would put back this older outcome.
    if (outcome.showButton)
        button.SetActive(*outcome.showButton);
    // The field raises its change at once, which runs the rule again for the new text.
    if (outcome.rewrite)
        field.SetText(*outcome.rewrite);
}
