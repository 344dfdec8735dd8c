#include "table/actions/insurance/InsuranceOdds.h"

#include <algorithm>
#include <limits>

namespace {

// By the number of insured outs, from one.
using OddsTable = int[InsuranceOdds::kMostChoosableOuts];
constexpr OddsTable kHoldem = {310, 160, 110, 80, 60, 50, 40, 35, 30, 25, 23, 20, 18, 16, 14, 12, 10, 8, 6};
constexpr OddsTable kOmaha = {240, 120, 80, 60, 45, 40, 32, 27, 23, 20, 17, 15, 13, 12, 11, 10, 8, 7, 6};
constexpr int kLowest = 5;

// Far beyond any pot. It keeps the products in range whatever the server sends.
int64_t Bounded(int64_t chips) {
    return std::clamp<int64_t>(chips, 0, std::numeric_limits<int64_t>::max() / 1000);
}

} // namespace

int64_t InsuranceOdds::Payout(int64_t premium) const {
    return Bounded(premium) * tenths / 10;
}

int64_t InsuranceOdds::MaxPremium(int64_t potChip, int64_t limit) const {
    return tenths > 0 ? std::min(Bounded(limit), Bounded(potChip) * 10 / tenths) : 0;
}

InsuranceOdds GetOddsInfo(_e_si_no siNo, int outsCount) {
    if (outsCount < 1 || outsCount > InsuranceOdds::kMostChoosableOuts)
        return {kLowest};
    if (siNo == _e_si_no::HO_NORMAL)
        return {kHoldem[outsCount - 1]};
    return {siNo == _e_si_no::OM_NORMAL ? kOmaha[outsCount - 1] : kLowest};
}
