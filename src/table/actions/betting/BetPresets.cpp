/*
 * Turns the player's quick-bet settings into a label, an amount and an availability flag, and maps
 * the bet slider to amounts and back. PreFlopPreset and PostFlopPreset pick a case by type and
 * share the helpers above them, which take the limits from the BetSituation; a type without a case
 * of its own gives the minimum. Nothing here keeps state between calls.
 */
#include "table/actions/betting/BetPresets.h"

#include "engine/services/Terms.h"

#include <algorithm>
#include <cmath>

namespace {

BetPreset Minimum(const BetSituation& at) {
    return {Terms::Get("common_min"), at.range.Clamp(at.range.minimum)};
}

// A pot size of 0 gives the maximum instead of being clamped up to the minimum.
int64_t PotAmount(const BetSituation& at) {
    return at.potSizeBet == 0 ? at.range.maximum : at.range.Clamp(at.potSizeBet);
}

BetPreset Pot(const BetSituation& at) {
    return {Terms::Get("action_pot"), PotAmount(at)};
}

BetPreset Maximum(const BetSituation& at) {
    return {Terms::Get("common_max"), at.isPotLimit ? PotAmount(at) : at.range.maximum};
}

// Availability is judged on the amount before clamping: with a range of 200 to 1000, a size of 150
// shows 200 but is not available.
BetPreset Sized(const QString& label, int64_t amount, const BetSituation& at) {
    return {label, at.range.Clamp(amount), amount >= at.range.minimum && amount <= at.userChip};
}

// In whole chips: in floats a pot of more than 2^24 chips would lose some of them.
BetPreset PotShare(const QString& label, int64_t numerator, int denominator, const BetSituation& at) {
    const int64_t amount = ShareOf(at.potSizeBet, numerator, denominator);
    BetPreset preset = Sized(label, amount, at);
    if (amount == 0) // as with the pot itself
        preset.amount = at.range.maximum;
    return preset;
}

BetPreset PotFraction(int numerator, int denominator, const BetSituation& at) {
    return PotShare(Format("{0}/{1}", numerator, denominator), numerator, denominator, at);
}

} // namespace

BetPreset PreFlopPreset(PreFlopBetType type, float bigBlinds, const BetSituation& situation) {
    switch (type) {
    case PreFlopBetType::BigBlind:
        // The multiplier counts in tenths, as it is typed: multiplied as a float, 9.9 big blinds of 100 came to 989.
        return Sized(MultiplierText(bigBlinds) + Terms::Get("hh_bb"),
                     ShareOf(situation.bigBlind, std::lround(bigBlinds * 10), 10), situation);
    case PreFlopBetType::Pot: return Pot(situation);
    case PreFlopBetType::Max: return Maximum(situation);
    default: return Minimum(situation);
    }
}

BetPreset PostFlopPreset(PostFlopBetType type, float percent, const BetSituation& situation) {
    switch (type) {
    case PostFlopBetType::PotOneThird: return PotFraction(1, 3, situation);
    case PostFlopBetType::PotOneSecond: return PotFraction(1, 2, situation);
    case PostFlopBetType::PotTwoThird: return PotFraction(2, 3, situation);
    case PostFlopBetType::PotThreeFourth: return PotFraction(3, 4, situation);
    case PostFlopBetType::PercentOfPot: {
        // Rounded once for both the label and the amount, so they agree: 33.4 gives 33% of the
        // pot.
        const int64_t whole = std::lround(percent);
        return PotShare(Format("{0}%", whole), whole, 100, situation);
    }
    case PostFlopBetType::Pot: return Pot(situation);
    case PostFlopBetType::Max: return Maximum(situation);
    default: return Minimum(situation);
    }
}

// In long double, which holds every amount exactly where a float would lose chips.
int64_t BetSliderAmountAt(const AmountRange& range, int64_t position) {
    if (position >= AmountRange::kLastPosition)
        return range.maximum;
    const long double share =
        static_cast<long double>(std::max<int64_t>(position, 0)) / AmountRange::kLastPosition * range.maximum;
    // With limits of 200 and 1000, the middle position gives 500 + 200 = 700; at nine tenths, 900
    // + 200 would pass 1000, so the amount is 900.
    const long double onTop = share + range.minimum;
    int64_t amount = static_cast<int64_t>(onTop < range.maximum ? onTop : share);
    if (range.step > 0)
        amount -= amount % range.step;
    return range.Clamp(amount);
}

// Not the inverse of BetSliderAmountAt: with limits of 200 and 1000, an amount of 700 stands at
// position 700000, while position 500000 yields 700. Code that places the handle must therefore
// not read the amount back from it.
int64_t BetSliderPositionOf(const AmountRange& range, int64_t amount) {
    if (range.maximum <= 0)
        return 0;
    const long double share = static_cast<long double>(std::clamp<int64_t>(amount, 0, range.maximum)) / range.maximum;
    return std::llroundl(share * AmountRange::kLastPosition);
}

QString MultiplierText(float bigBlinds) {
    return FormatValue(bigBlinds, "0.#");
}
