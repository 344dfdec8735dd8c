/*
 * Fills placeholders in a text and renders numbers without the system's locale. FormatList scans
 * the format and passes what stands between braces to FillPlaceholder, which picks the argument,
 * has FormatValue render it and pads the result. Numbers become plain decimal digits first;
 * ParseStyle turns the specifier into a NumberStyle, and Styled rounds and groups the digits as
 * text. Input that cannot be understood falls back to the plain number or to the untouched
 * placeholder.
 */
#include "engine/services/Format.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

constexpr int maxDigits = 32;
constexpr int maxPlaceholderLength = 48;
// Checked before each addition, so the result can exceed it by the last piece added.
constexpr qsizetype maxResultLength = 1 << 20;

// A number as its decimal digits, so that rounding is exact and halves go away from zero.
struct Decimal {
    bool negative = false;
    QString whole;
    QString fraction;

    static Decimal Parse(const QString& text) {
        // "-12.5" becomes negative, "12" and "5"; a number without a point gets an empty fraction.
        const bool negative = text.startsWith('-');
        const QString digits = text.mid(negative ? 1 : 0);
        return {negative, digits.section('.', 0, 0), digits.section('.', 1)};
    }

    // Moves the point by two digits without arithmetic: 0.1234 becomes whole "012" and fraction
    // "34". Round removes the leading zero later.
    void TimesHundred() {
        fraction = fraction.leftJustified(2, '0');
        whole += fraction.left(2);
        fraction.remove(0, 2);
    }

    void Round(int decimals) {
        const bool up = fraction.size() > decimals && fraction[decimals] >= u'5';
        // The extra leading zero gives a carry somewhere to go. Rounding 9.96 to one decimal turns
        // "099" into "100", which splits into "10" and "0".
        QString digits = '0' + whole + fraction.leftJustified(decimals, '0', true);
        if (up) {
            qsizetype at = digits.size() - 1;
            for (; digits[at] == u'9'; --at)
                digits[at] = u'0';
            digits[at] = QChar(digits[at].unicode() + 1);
        }
        // A number that rounds to zero loses its sign: -0.4 without decimals reads "0".
        negative = negative && digits.count('0') != digits.size();
        fraction = digits.right(decimals);
        whole = digits.chopped(decimals);
        // Zero ends up with an empty whole part; Styled pads it to the style's minimum, which a
        // picture such as "#" sets to none.
        while (whole.startsWith('0'))
            whole.remove(0, 1);
    }
};

struct NumberStyle {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

std::optional<NumberStyle> ParseStyle(const QString& specifier) {
    static const QRegularExpression standard("^([DFNP])([0-9]{0,2})$", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression picture("^([#0,]+)(?:\\.([#0]+))?$");
    if (const auto match = standard.match(specifier); match.hasMatch()) {
        const QChar kind = specifier[0].toUpper();
        const int digits = std::min(match.captured(2).toInt(), maxDigits);
        if (kind == u'D')
            return NumberStyle{std::max(digits, 1)};
        // Without digits F, N and P show two decimals; "N0" shows none.
        const int decimals = match.captured(2).isEmpty() ? 2 : digits;
        return NumberStyle{1, decimals, decimals, kind != u'F', kind == u'P'};
    }
    if (const auto match = picture.match(specifier); match.hasMatch()) {
        const QString whole = match.captured(1);
        const QString fraction = match.captured(2).left(maxDigits);
        // The last 0 after the point sets the decimals that always show, and the length sets the
        // most: "#,0.0#" gives one whole digit, one to two decimals and grouping.
        return NumberStyle{int(whole.count('0')), int(fraction.lastIndexOf('0') + 1), int(fraction.size()),
                           whole.contains(',')};
    }
    return std::nullopt;
}

QString Styled(Decimal number, const NumberStyle& style) {
    if (style.percent)
        number.TimesHundred();
    number.Round(style.maxDecimals);
    // Drops only the optional zeros: with "0.0#", 1.50 reads "1.5" and 1.00 reads "1.0".
    while (number.fraction.size() > style.minDecimals && number.fraction.endsWith('0'))
        number.fraction.chop(1);

    QString text = number.whole.rightJustified(style.minWhole, '0');
    // Works from the right so that positions still to come do not shift: "1234567" gets its marks
    // at 4 and then at 1.
    for (qsizetype at = text.size() - 3; style.grouped && at > 0; at -= 3)
        text.insert(at, ',');
    if (!number.fraction.isEmpty())
        text += '.' + number.fraction;
    return (number.negative ? "-" : "") + text + (style.percent ? "%" : "");
}

template <class Number>
QString FormatNumber(Number number, const QString& specifier) {
    char buffer[400]; // the longest double in fixed notation has 327 characters
    std::to_chars_result end;
    if constexpr (std::floating_point<Number>) {
        if (!std::isfinite(number))
            return QString::number(number);
        // Without a precision this writes the shortest digits that read back as the same value,
        // and rounding works on those: 2.675 with "F2" gives "2.68", although the binary value
        // lies slightly below the half.
        end = std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed);
    } else {
        if (specifier.startsWith('X', Qt::CaseInsensitive)) {
            // Negative integers show as 64-bit two's complement, so -1 gives sixteen f's. The
            // letter's case sets that of the digits: 10 is "0A" with "X2" and "0a" with "x2".
            const QString hex = QString::number(static_cast<quint64>(number), 16)
                                    .rightJustified(std::min(specifier.mid(1).toInt(), maxDigits), '0');
            return specifier[0].isUpper() ? hex.toUpper() : hex;
        }
        end = std::to_chars(buffer, std::end(buffer), number);
    }
    const QString plain = QString::fromLatin1(buffer, end.ptr - buffer);
    const auto style = specifier.isEmpty() ? std::nullopt : ParseStyle(specifier);
    return style ? Styled(Decimal::Parse(plain), *style) : plain;
}

// `inside` is what stands between the braces.
std::optional<QString> FillPlaceholder(const QString& inside, std::span<const FormatArgument> arguments) {
    static const QRegularExpression form("^([0-9]{1,2})(?:, ?(-?[0-9]{1,2}))?(?::([^{]*))?$");
    const auto match = form.match(inside);
    const size_t index = match.captured(1).toUInt();
    if (!match.hasMatch() || index >= arguments.size())
        return std::nullopt;
    const QString text = FormatValue(arguments[index], match.captured(3));
    // An absent width reads as 0 and pads nothing. "{0,5}" aligns to the right, "{0,-5}" to the
    // left; two digits limit the padding to 99 characters.
    const int width = match.captured(2).toInt();
    return width < 0 ? text.leftJustified(-width) : text.rightJustified(width);
}

} // namespace

QString FormatValue(const FormatArgument& argument, const QString& specifier) {
    return std::visit(
        [&]<class T>(const T& value) -> QString {
            if constexpr (std::same_as<T, QString>)
                return value;
            else
                return FormatNumber(value, specifier);
        },
        argument.value);
}

QString FormatList(const QString& format, std::span<const FormatArgument> arguments) {
    QString result;
    for (qsizetype at = 0; at < format.size() && result.size() < maxResultLength; ++at) {
        const QChar c = format[at];
        // The closing brace is sought only within this window, so a text full of lone opening
        // braces does not cause a scan to its end each time.
        const QStringView rest = QStringView(format).mid(at + 1).left(maxPlaceholderLength);
        // A doubled brace is consumed as a pair and one is written below. With 7 as argument,
        // "{{{0}}}" gives "{7}".
        if ((c == u'{' || c == u'}') && rest.startsWith(c)) {
            ++at;
        } else if (const qsizetype length = c == u'{' ? rest.indexOf(u'}') : -1; length > 0) {
            if (const auto filled = FillPlaceholder(rest.left(length).toString(), arguments)) {
                // The inserted text is not scanned again, so braces inside an argument stay
                // literal.
                result += *filled;
                at += length + 1;
                continue;
            }
        }
        result += c;
    }
    return result;
}
