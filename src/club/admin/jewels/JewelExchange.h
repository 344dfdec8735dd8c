#pragma once

// Club chips bought with jewels: whole hundreds of jewels, within the player's balance, at a whole number of club
// chips for each jewel. The field takes what is typed, capped at the balance; the cut to hundreds comes when editing
// ends and on confirming, so that 1200 can be typed on the way.

#include <QString>
#include <cstdint>
#include <optional>

namespace JewelExchange {

inline constexpr int64_t kLot = 100;       // jewels are spent in hundreds
inline constexpr int64_t kLeastChips = 10; // whole club chips an exchange must buy

// What the field should read while typing: the number capped at the balance; none for a text that is no number.
std::optional<int64_t> Capped(const QString& typed, int64_t balance);
// The jewels spent: capped, and cut to whole hundreds from 100 on.
int64_t Spent(int64_t jewels);
// Whole club chips for those jewels (none below 100 jewels); none on overflow.
std::optional<int64_t> Chips(int64_t jewels, int32_t rate);
// Whether the exchange may be sent: at least 100 jewels buying at least 10 chips.
bool MayExchange(int64_t jewels, int64_t chips);

} // namespace JewelExchange
