/*
 * The full forms split an amount into a sign and an unsigned magnitude and build the text from
 * integer digits, so no floating point rounds it. Amounts in hundredths are cut to whole units
 * before they take the K and M forms.
 */
#include "framework/text/MoneyText.h"

namespace {

bool CountsHundredths(DataManager::MoneyType type) {
    return type == DataManager::MoneyType::Gold || type == DataManager::MoneyType::Club_Chip;
}

uint64_t Magnitude(int64_t number) {
    // Subtracting in unsigned gives even the lowest int64_t its magnitude, where plain negation
    // would overflow.
    return number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
}

QString Grouped(bool isNegative, uint64_t magnitude) {
    QString digits = QString::number(magnitude);
    // Works from the right, so earlier positions hold: 1234567 gets commas at 4 and then at 1.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, ',');
    return isNegative ? '-' + digits : digits;
}

QString TwoDecimals(uint64_t hundredths) {
    return '.' + QString::number(hundredths % 100).rightJustified(2, '0');
}

QString WithoutTrailingZeros(bool isNegative, uint64_t hundredths) {
    // An amount of -4 rounded to 0 hundredths reads 0, not -0.
    const QString units = Grouped(isNegative && hundredths != 0, hundredths / 100);
    if (hundredths % 100 == 0)
        return units;
    return units + TwoDecimals(hundredths).left(hundredths % 10 == 0 ? 2 : 3);
}

QString InUnitsOf(int64_t amount, int64_t unit, char letter) {
    // Cuts, not rounds: 12,990 gives 990 / 100 = 9, so 12.9K.
    const int64_t tenth = amount % unit / (unit / 10);
    return QString::number(amount / unit) + (tenth ? '.' + QString::number(tenth) : QString()) + letter;
}

} // namespace

namespace GlobalFunction {

QString DisplayChipText(int64_t amount, DataManager::MoneyType type) {
    return CountsHundredths(type) ? WithoutTrailingZeros(amount < 0, Magnitude(amount)) : GroupDigits(amount);
}

QString DisplayClubChipText(int64_t hundredths) {
    return DisplayChipText(hundredths, DataManager::MoneyType::Club_Chip);
}

QString DisplayChipUnitText(int64_t amount, DataManager::MoneyType type) {
    if (!CountsHundredths(type))
        return GetChipsUnit(amount);
    if (amount >= 100)
        return GetChipsUnit(amount / 100);
    // Negative amounts land here whatever their size: -12345 becomes 12350 and reads -123.5. An
    // amount of 96 becomes 100 and reads 1.
    return WithoutTrailingZeros(amount < 0, (Magnitude(amount) + 5) / 10 * 10);
}

QString GetChipsUnit(int64_t units) {
    if (units >= 1'000'000)
        return InUnitsOf(units, 1'000'000, 'M');
    return units >= 1'000 ? InUnitsOf(units, 1'000, 'K') : GroupDigits(units);
}

QString GetMoneyUnit(int32_t cents) {
    return "$ " + Grouped(cents < 0, Magnitude(cents) / 100) + TwoDecimals(Magnitude(cents));
}

QString GroupDigits(int64_t number) {
    return Grouped(number < 0, Magnitude(number));
}

} // namespace GlobalFunction
