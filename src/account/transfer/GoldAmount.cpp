#include "account/transfer/GoldAmount.h"

#include "framework/text/MoneyText.h"

#include <limits>

namespace {

constexpr int64_t kMost = std::numeric_limits<int64_t>::max();

bool IsDigit(QChar c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<int64_t> GoldAmount::Parse(const QString& text) {
    const QString trimmed = text.trimmed();
    const qsizetype point = trimmed.indexOf('.');
    const QString whole = point < 0 ? trimmed : trimmed.left(point);
    const QString decimals = point < 0 ? QString() : trimmed.mid(point + 1);
    if (whole.isEmpty() && decimals.isEmpty())
        return std::nullopt;

    int64_t units = 0;
    QChar previous = ',';
    for (const QChar c : whole) {
        // A comma stands between two digits.
        if (c == ',' && IsDigit(previous)) {
            previous = c;
            continue;
        }
        if (!IsDigit(c))
            return std::nullopt;
        const int digit = c.unicode() - '0';
        if (units > (kMost / 100 - digit) / 10)
            return std::nullopt;
        units = units * 10 + digit;
        previous = c;
    }
    if (previous == ',' && !whole.isEmpty())
        return std::nullopt;

    int64_t cents = 0;
    for (qsizetype i = 0; i < decimals.size(); ++i) {
        if (!IsDigit(decimals[i]))
            return std::nullopt;
        if (i < 2)
            cents = cents * 10 + (decimals[i].unicode() - '0');
    }
    if (decimals.size() == 1)
        cents *= 10;
    if (units > (kMost - cents) / 100)
        return std::nullopt;
    return units * 100 + cents;
}

TransferAmountRule::Outcome TransferAmountRule::OnChanged(const QString& text, const Limits& limits) {
    // The length is kept: only a text longer than the last one is cut.
    if (text.isEmpty())
        return {.showButton = false};
    const std::optional<int64_t> amount = GoldAmount::Parse(text);
    if (!amount)
        return {};

    // The button follows the minimum, also without a maximum and after a cut: an amount cut to the balance or to
    // the allowance is still one that may be sent, and one below the minimum never is.
    Outcome outcome{.showButton = *amount >= limits.minimum};
    const int oldLength = std::exchange(_textLength, static_cast<int>(text.size()));
    if (std::exchange(_isRewriting, false) || _textLength <= oldLength || limits.maximum == 0)
        return outcome;

    // Only a text that grew is cut: deleting never rewrites the field.
    const int64_t limit = std::min(limits.maximum, limits.leftToday);
    int64_t allowed = *amount;
    if (*amount >= limit)
        allowed = *amount > limits.gold ? std::min(limit, limits.gold) : limit;
    else if (*amount > limits.gold)
        allowed = limits.gold;
    else
        return outcome;

    const QString rewritten = GlobalFunction::DisplayChipText(std::max<int64_t>(allowed, 0));
    // The same text raises no change, so it is not written.
    if (rewritten != text) {
        _isRewriting = true;
        outcome.rewrite = rewritten;
    }
    return outcome;
}
