#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The amounts of a send-out or a claim-back. Typed amounts are whole chips; everything else is 64-bit hundredths.
namespace ClubChipAmounts {

// A typed whole amount of at least 1 that can be counted in hundredths; none for anything else.
std::optional<int64_t> WholeChips(const QString& typed);
// What a send-out of `whole` chips to each of `members` costs, with `commissionPercent` on top; none on overflow.
std::optional<int64_t> SendOutTotal(int64_t whole, int64_t members, int32_t commissionPercent);
// The user numbers in the order given, joined by "," with no blank.
QString MemberList(const std::vector<int64_t>& userNumbers);

} // namespace ClubChipAmounts
