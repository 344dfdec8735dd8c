// Every unit of value that the sandbox holds moves through one ledger: gold, jewels, reward points, tickets and each
// club's chips. An entry names what moved, from which holder to which, and why. Value enters only from a named source
// and leaves only into a named sink (the house, as a purchase, a bonus, a premium or a fee); between holders it only
// moves.
//
// The audit counts what every holder has, and per currency that must equal what the sources put in less what the sinks
// took out. A holder that drops value on the floor (a seat erased with its chips, a credit to nobody) breaks it.
#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace sandbox {

enum class Currency { Gold, Jewels, Points, Tickets, ClubChips };

// What value is counted in: each club's chips are a currency of their own.
struct Unit {
    Currency currency = Currency::Gold;
    int32_t club = 0;

    auto operator<=>(const Unit&) const = default;
    QString Name() const;
    static Unit Chips(int32_t club) { return {Currency::ClubChips, club}; }
};

// A holder's amount. Only the ledger changes it. The client ignores an amount whose sequence number is not newer than
// the last it saw.
class Balance {
public:
    explicit Balance(Unit unit = {}) : _unit(unit) {}

    int64_t Amount() const { return _amount; }
    int32_t Sequence() const { return _sequence; }
    Unit GetUnit() const { return _unit; }

private:
    friend class Ledger;
    void Set(int64_t amount) {
        _amount = amount;
        ++_sequence;
    }

    int64_t _amount = 0;
    int32_t _sequence = 1;
    Unit _unit;
};

// One side of a movement: a balance; value held elsewhere, which its holder counts (chips on a seat, in a pot); or the
// house, where value comes from and goes to.
class Party {
public:
    Party(Balance& balance) : _balance(&balance) {} // NOLINT: a balance is the usual party
    static Party Held(QString name) { return Party(std::move(name), false); }
    static Party House(QString name) { return Party(std::move(name), true); }

    Balance* GetBalance() const { return _balance; }
    bool IsHouse() const { return _house; }
    const QString& Name() const { return _name; }

private:
    Party(QString name, bool house) : _name(std::move(name)), _house(house) {}
    Balance* _balance = nullptr;
    QString _name;
    bool _house = false;
};

struct Entry {
    int64_t number = 0;
    Unit unit;
    int64_t amount = 0;
    const Balance* fromBalance = nullptr; // null for a holder named below
    QString from;
    const Balance* toBalance = nullptr;
    QString to;
    QString why;
};

// What every holder has, as the areas count it for an audit. The names of the balances, which only a failed audit
// shows, are made only when it asks for them.
class Census {
public:
    explicit Census(bool naming = false) : _naming(naming) {}

    template <class Name>
    void Add(const Balance& balance, const Name& name) {
        Add(balance.GetUnit(), balance.Amount());
        if (_naming)
            names[&balance] = name();
    }
    void Add(Unit unit, int64_t amount) { held[unit] += amount; }

    std::map<Unit, int64_t> held;
    std::map<const Balance*, QString> names;

private:
    bool _naming = false;
};

class Ledger {
public:
    // Moves the amount from one party to the other, in the unit of the balance among them. When `from` is a balance
    // that does not cover it, or the amount is negative, nothing moves and it answers false. Held parties are only
    // written down: their holder changes its own count.
    bool Move(Party from, Party to, int64_t amount, const QString& why);
    // The same where neither party is a balance, which says the unit.
    bool Move(Unit unit, Party from, Party to, int64_t amount, const QString& why);
    // Sets a balance, as a fixture or a switch does: the difference comes from, or goes to, the house under `why`.
    void Set(Balance& balance, int64_t amount, const QString& why);

    // Each area that holds value counts it here.
    void Counts(std::function<void(Census&)> count) { _counts.push_back(std::move(count)); }
    Census Count(bool naming = false) const;
    // Empty while every currency balances; otherwise, for each one that does not, the difference and its last entries.
    QString Audit(std::optional<Unit> only = std::nullopt) const;

    int64_t Issued(Unit unit) const;
    const std::deque<Entry>& Recent() const { return _recent; }
    // Called with a movement that cannot be made: units that differ, or two balances given as held.
    std::function<void(const QString&)> fault;

private:
    void Write(Entry entry);

    std::map<Unit, int64_t> _issued; // what the house put in, less what it took out
    std::deque<Entry> _recent;
    int64_t _entries = 0;
    std::vector<std::function<void(Census&)>> _counts;
};

} // namespace sandbox
