/*
 * Keeps three balances, each with the sequence number of the message that last set it, and turns
 * the login type into the server's letter. Reads and writes search the same small array, so a
 * currency without an entry reads as 0 and ignores writes.
 */
#include "boot/AccountManager.h"

#include "framework/JQDebug.h"
#include "framework/Saturating.h"

#include <algorithm>

QString AccountManager::GetAccounTypeString(AccountType type) {
    switch (type) {
    case AccountType::Guest: return "T";
    case AccountType::UserID: return "U";
    case AccountType::Facebook: return "F";
    case AccountType::Google: return "G";
    case AccountType::Email: return "E";
    case AccountType::WeChat: return "W";
    default: return "None";
    }
}

QString AccountManager::GetCountryCode() const {
    if (_countryCode.isEmpty())
        JQDebug::Log("AccountManager", "Fail to get Country Code");
    return _countryCode;
}

int64_t AccountManager::GetCurrency(_e_currency type) const {
    for (const Balance& balance : _balances) {
        if (balance.type == type)
            return balance.amount;
    }
    return 0;
}

// Leaves the sequence alone: a balance set only this way stays unknown to IsKnown, and the next
// numbered message is still compared with the old number.
void AccountManager::SetCurrency(_e_currency type, int64_t amount) {
    for (Balance& balance : _balances) {
        if (balance.type == type)
            balance.amount = amount;
    }
}

// With 5 stored, 5 and 4 are ignored and 6 is taken. The initial -1 lets 0 through.
void AccountManager::SetCurrency(_e_currency type, int64_t amount, int32_t sequence) {
    for (Balance& balance : _balances) {
        if (balance.type == type && sequence > balance.sequence)
            balance = {type, amount, sequence};
    }
}

bool AccountManager::IsKnown(_e_currency type) const {
    return std::ranges::any_of(
        _balances, [type](const Balance& balance) { return balance.type == type && balance.sequence >= 0; });
}

// The server names the change: a sum past the range would wrap round to a wrong balance, so it stops at the limit.
void AccountManager::AddChangeCurrency(_e_currency type, int64_t delta) {
    SetCurrency(type, SaturatingAdd(GetCurrency(type), delta));
}

// Amounts stay readable.
void AccountManager::ResetSequence() {
    for (Balance& balance : _balances)
        balance.sequence = -1;
}
