#pragma once

// What both transfer screens show and check of the limits that the server gave last.

#include "account/transfer/GoldAmount.h"
#include "engine/Widgets.h"

namespace TransferLimits {

// "From 10K up to 100M gold a transfer", or without a maximum only the minimum.
QString LimitsLine();
QString LeftTodayLine(int64_t leftToday);
TransferAmountRule::Limits Current(int64_t leftToday);

// Runs the amount rule for a change of the field, shows or hides the button and rewrites the field as it says.
void OnAmountChanged(TransferAmountRule& rule, const InputField& field, const Button& button, const QString& text,
                     int64_t leftToday);

} // namespace TransferLimits
