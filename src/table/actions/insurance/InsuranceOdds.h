#pragma once

#include "protocol/WireEnums.h"

#include <QString>
#include <cstdint>

// What an insurance pays for each chip of premium. Kept in tenths, so that amounts are exact; they are cut off, never
// rounded up.
struct InsuranceOdds {
    // With more outs than this the odds are the lowest, and all of them must be insured.
    static constexpr int kMostChoosableOuts = 19;

    int tenths = 0;

    int64_t Payout(int64_t premium) const;
    // The premium whose payout is the whole pot, or the server's limit where that is lower.
    int64_t MaxPremium(int64_t potChip, int64_t limit) const;
    // "31", "3.5", "0.6".
    QString Text() const { return QString::number(tenths / 10.0); }
};

InsuranceOdds GetOddsInfo(_e_si_no siNo, int outsCount);
