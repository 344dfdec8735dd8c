#include "sandbox/core/Tables.h"

namespace sandbox {

bool TableRow::Seats(int64_t userNo) const {
    return std::ranges::any_of(occupants, [&](const Occupant& occupant) { return occupant.who.userNo == userNo; });
}

const TableRow* Tables::Find(int tableNo) const {
    const auto found = rows.find(tableNo);
    return found == rows.end() ? nullptr : &found->second;
}

const Stake* Tables::FindStake(int optionNo) const {
    const auto found = std::ranges::find(stakes, optionNo, &Stake::optionNo);
    return found == stakes.end() ? nullptr : &*found;
}

const TableRow* Tables::PickForStake(int optionNo, int64_t userNo) const {
    const TableRow* best = nullptr;
    for (const auto& [tableNo, row] : rows) {
        const bool open = row.stake.optionNo == optionNo && !row.IsFull() && !row.Seats(userNo);
        if (open && (!best || row.occupants.size() > best->occupants.size()))
            best = &row;
    }
    return best;
}

void Tables::SetOccupants(int tableNo, std::vector<Occupant> occupants) {
    rows.at(tableNo).occupants = std::move(occupants);
}

} // namespace sandbox
