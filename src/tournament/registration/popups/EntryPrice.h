#pragma once

// What one entry, or a double one, costs, and whether a balance or a ticket pays it. A double entry pays the buy-in
// twice and the fee once. Amounts are hundredths; a sum that would overflow counts as unaffordable.

#include "boot/DataManager.h"

#include <QString>
#include <cstdint>

struct EntryPrice {
    int64_t buyIn = 0;
    int64_t fee = 0;

    // Entries is 1 or 2.
    int64_t Total(int entries) const;
    bool IsCoveredBy(int64_t balance, int entries = 1) const { return balance >= Total(entries); }
    // "Freeroll" for no buy-in; otherwise the buy-ins, then " + " and the fee unless there is none.
    QString Text(int entries, DataManager::MoneyType type, bool withFee = true) const;
};

// What pays an entry: the player's gold, or his chips in the club whose tournament it is.
DataManager::MoneyType EntryMoney(bool inClub);
int64_t EntryBalance(bool inClub, int32_t clubNumber);

// The confirm button of a registration, after a toggle has changed.
struct EntryChoice {
    int entries = 1;
    bool ticketOnly = false; // the tournament takes only tickets
    bool hasTicket = false;  // the last ticket check found one
    bool useTicket = false;  // the player chose to pay with it
    int64_t balance = 0;

    bool CanConfirm(const EntryPrice& price) const;
};
