/*
 * Carries out movements of value, records them and checks that none was lost. Both forms of Move
 * end in the one that takes a unit, which changes the balances, keeps the running total per unit
 * in `_issued` and writes an entry. Set goes through Move too, with the house as the other side.
 * Audit compares `_issued` with a fresh count from the registered areas, and uses the recent
 * entries to explain a difference.
 */
#include "sandbox/core/Ledger.h"

#include <QStringList>
#include <algorithm>

namespace sandbox {

namespace {

// Entries of all units share this window, so a busy currency can push out those of a quiet one.
constexpr size_t kRecentEntries = 400;
constexpr int kEntriesShown = 12;

} // namespace

QString Unit::Name() const {
    switch (currency) {
    case Currency::Gold: return "gold";
    case Currency::Jewels: return "jewels";
    case Currency::Points: return "reward points";
    case Currency::Tickets: return "tickets";
    case Currency::ClubChips: return QString("chips of club %1").arg(club);
    }
    return {};
}

// The unit comes from `from` if that is a balance, otherwise from `to`. If both are balances of
// different units, the other form refuses the movement.
bool Ledger::Move(Party from, Party to, int64_t amount, const QString& why) {
    const Balance* balance = from.GetBalance() ? from.GetBalance() : to.GetBalance();
    if (!balance) {
        if (fault)
            fault("a movement between two holders that are no balances must say its unit: " + why);
        return false;
    }
    return Move(balance->GetUnit(), std::move(from), std::move(to), amount, why);
}

bool Ledger::Move(Unit unit, Party from, Party to, int64_t amount, const QString& why) {
    // Both sides are checked before anything changes, so a refused movement leaves no half behind.
    for (const Party* party : {&from, &to})
        if (party->GetBalance() && party->GetBalance()->GetUnit() != unit) {
            if (fault)
                fault(QString("%1 moved as %2: %3").arg(party->GetBalance()->GetUnit().Name(), unit.Name(), why));
            return false;
        }
    // Only a balance is checked for cover. The house and held parties can give any amount that is
    // not negative.
    if (amount < 0 || (from.GetBalance() && from.GetBalance()->Amount() < amount))
        return false;
    // Moving nothing succeeds without an entry or a new sequence number.
    if (amount == 0)
        return true;
    if (Balance* taken = from.GetBalance())
        taken->Set(taken->Amount() - amount);
    // The amount is read again after the first side was changed, so a movement from a balance to
    // itself leaves its amount as it was.
    if (Balance* given = to.GetBalance())
        given->Set(given->Amount() + amount);
    // Only the house changes the total: 500 from the house adds 500, and 200 back to it leaves
    // 300. From house to house the two steps cancel out.
    if (from.IsHouse())
        _issued[unit] += amount;
    if (to.IsHouse())
        _issued[unit] -= amount;
    Write({.unit = unit,
           .amount = amount,
           .fromBalance = from.GetBalance(),
           .from = from.Name(),
           .toBalance = to.GetBalance(),
           .to = to.Name(),
           .why = why});
    return true;
}

void Ledger::Set(Balance& balance, int64_t amount, const QString& why) {
    // Going from 300 to 500 brings 200 from the house, and going to 100 returns 200 to it. A
    // target below 0 changes nothing, since Move does not take more than the balance has.
    const int64_t change = amount - balance.Amount();
    if (change > 0)
        (void)Move(Party::House(why), balance, change, why);
    else if (change < 0)
        (void)Move(balance, Party::House(why), -change, why);
    else
        balance.Set(amount); // a switch that sets the same amount still tells the client anew
}

void Ledger::Write(Entry entry) {
    // Numbers start at 1 and go on counting when old entries are dropped, so they still tell an
    // entry's place in the whole run.
    entry.number = ++_entries;
    _recent.push_back(std::move(entry));
    if (_recent.size() > kRecentEntries)
        _recent.pop_front();
}

int64_t Ledger::Issued(Unit unit) const {
    const auto found = _issued.find(unit);
    return found == _issued.end() ? 0 : found->second;
}

Census Ledger::Count(bool naming) const {
    Census census(naming);
    // Each area adds what it holds, and amounts of one unit sum up. Value counted by two areas
    // would show up in the audit as a surplus.
    for (const auto& count : _counts)
        count(census);
    return census;
}

QString Ledger::Audit(std::optional<Unit> only) const {
    const Census counted = Count();
    // Compared both ways: a unit may have been issued that nobody holds now, or be held though
    // none was issued. A unit missing on either side counts as 0.
    const bool balanced =
        std::ranges::all_of(_issued,
                            [&](const auto& issued) {
                                const auto found = counted.held.find(issued.first);
                                return (only && issued.first != *only) ||
                                       issued.second == (found == counted.held.end() ? 0 : found->second);
                            }) &&
        std::ranges::all_of(counted.held, [&](const auto& held) {
            return (only && held.first != *only) || held.second == Issued(held.first);
        });
    if (balanced)
        return {};
    // The second count also makes the names, which the usual balanced audit does without.
    const Census census = Count(true);
    std::map<Unit, int64_t> units = _issued;
    for (const auto& [unit, amount] : census.held)
        units.try_emplace(unit, 0);

    const auto name = [&](const Balance* balance, const QString& given) {
        if (!balance)
            return given;
        // The pointer serves only as a key and is not followed, so an entry may outlast its
        // balance.
        const auto found = census.names.find(balance);
        return found == census.names.end() ? QString("a balance that nobody holds any more") : found->second;
    };
    QStringList failures;
    for (const auto& [unit, issued] : units) {
        const auto found = census.held.find(unit);
        const int64_t held = found == census.held.end() ? 0 : found->second;
        if (held == issued || (only && unit != *only))
            continue;
        // A negative difference brings its own sign: 700 held against 1000 issued ends in (-300).
        QString failure = QString("%1: the holders have %2, the sources less the sinks come to %3 (%4%5)")
                              .arg(unit.Name())
                              .arg(held)
                              .arg(issued)
                              .arg(held > issued ? "+" : "")
                              .arg(held - issued);
        QStringList shown;
        // Walks back from the newest entry and prepends, so that the last twelve of this unit read
        // from oldest to newest.
        for (auto entry = _recent.rbegin(); entry != _recent.rend() && shown.size() < kEntriesShown; ++entry)
            if (entry->unit == unit)
                shown.prepend(
                    QString("  #%1 %2 from %3 to %4: %5")
                        .arg(entry->number)
                        .arg(entry->amount)
                        .arg(name(entry->fromBalance, entry->from), name(entry->toBalance, entry->to), entry->why));
        failures << failure + (shown.isEmpty() ? "" : "; the last entries:\n" + shown.join('\n'));
    }
    return failures.join('\n');
}

} // namespace sandbox
