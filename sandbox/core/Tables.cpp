/*
 * Looks up tables and stakes, and chooses a table for a player or an opponent for a table, judging
 * by the occupants that SetOccupants() replaces as a whole. The pointers returned lead into `rows`
 * and `stakes` themselves, so they hold only while those entries stay in place.
 */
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

const TableRow* Tables::PickForStake(int optionNo, int64_t userNo, const std::function<bool(int)>& watched) const {
    const TableRow* best = nullptr;
    for (const auto& [tableNo, row] : rows) {
        const bool open =
            row.stake.optionNo == optionNo && !row.IsFull() && !row.Seats(userNo) && !(watched && watched(tableNo));
        // Only a strictly fuller table replaces the best, so among equals the lowest table number
        // wins.
        if (open && (!best || row.occupants.size() > best->occupants.size()))
            best = &row;
    }
    return best;
}

Persona Tables::PickOpponent(const std::vector<Persona>& company, Random& random) const {
    std::vector<Persona> cast = personas;
    std::erase_if(cast,
                  [&](const Persona& one) { return std::ranges::count(company, one.userNo, &Persona::userNo) > 0; });
    if (cast.empty()) {
        const int64_t userNo = random.Between(900'000'000, 999'999'999);
        const QString name = QString("Guest%1").arg(userNo % 10000);
        return {userNo, name, name};
    }
    // min() returns the first of several equals, so the shuffle is what varies the choice among
    // the least used avatars.
    random.Shuffle(cast);
    return std::ranges::min(
        cast, {}, [&](const Persona& one) { return std::ranges::count(company, one.avatar, &Persona::avatar); });
}

void Tables::SetOccupants(int tableNo, std::vector<Occupant> occupants) {
    // at() throws std::out_of_range for a number that has no row.
    rows.at(tableNo).occupants = std::move(occupants);
}

} // namespace sandbox
