#pragma once

// Gold typed by the player, in whole units with up to two decimals that count: "30,000", "10000.05", "1,234.5".
// Commas group the digits of the whole part, a point starts the decimals, and decimals past the second are dropped
// (12345.678 is 1,234,567 hundredths). Nothing passes through a float.

#include <QString>
#include <cstdint>
#include <optional>

namespace GoldAmount {

// Hundredths, or nothing for a text that is no amount: empty, signed, a misplaced comma or point, or too large.
std::optional<int64_t> Parse(const QString& text);

} // namespace GoldAmount

// The rule that every change of an amount field runs: it shows the action button from the minimum on, and cuts a
// growing amount down to what may be sent. The field's own rewrite raises a change too, which the rule knows.
class TransferAmountRule {
public:
    struct Limits {
        int64_t minimum = 0;
        int64_t maximum = 0; // 0: none, and no cutting
        int64_t leftToday = 0;
        int64_t gold = 0;
    };
    struct Outcome {
        std::optional<bool> showButton; // nothing: leave the button as it is
        std::optional<QString> rewrite; // the text to put in the field
    };

    // Tells what to do for the field's new text. After a rewrite, give the rewritten text to OnChanged again.
    Outcome OnChanged(const QString& text, const Limits& limits);

private:
    bool _isRewriting = false;
    int _textLength = 0;
};
