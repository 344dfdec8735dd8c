// Players' accounts. They last as long as the process, so pointers to them stay valid.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

namespace sandbox {

// The client ignores an amount whose sequence number is not newer than the last it saw.
class Balance {
public:
    int64_t Amount() const { return _amount; }
    int32_t Sequence() const { return _sequence; }

    void Set(int64_t amount) {
        _amount = amount;
        ++_sequence;
    }
    void Add(int64_t amount) { Set(_amount + amount); }
    // Changes nothing unless the balance covers the amount.
    [[nodiscard]] bool Take(int64_t amount) {
        if (amount < 0 || amount > _amount)
            return false;
        Set(_amount - amount);
        return true;
    }

private:
    int64_t _amount = 0;
    int32_t _sequence = 1;
};

// How a player, real or not, is shown to others.
struct Persona {
    int64_t userNo = 0;
    QString userId;
    QString nickname;
    QString country;
    QString avatar;
};

struct Account : Persona {
    // The game account, which exists once userNo is not 0.
    Balance gold; // hundredths
    Balance jewels;
    Balance tickets;
    Balance rewardPoints; // hundredths
    int level = 1;
    std::optional<int> blockedDays; // 0 is for good
    int gifts = 0;
    int messages = 0;
    int chats = 0;
    QString settings;
    QString linkedEmail;
    bool usedCoupon = false;
    QString sessionKey; // of the latest login

    // The player at the hosted back end.
    QString playerId;
    QString email;
    QString password;
    QString displayName;
    QJsonObject links; // provider to id
    QStringList sessionTickets;
    QString lastSignIn;
    QString contactEmail;
    QString verifiedEmail;
    QJsonObject data;
    QJsonObject statistics;
    QJsonArray inventory;
};

class Accounts {
public:
    Account& Add() { return _accounts.emplace_back(); }
    std::deque<Account>& All() { return _accounts; }

    // Each answers null when there is no such account; an empty key matches none.
    Account* ByUserNo(int64_t userNo);
    Account* ByUserId(const QString& userId);
    Account* ByTicket(const QString& ticket);
    Account* BySession(int64_t userNo, const QString& sessionKey);
    Account* Find(const std::function<bool(const Account&)>& matches);
    // A switch's USER: a user id or nickname, or if empty `latest`.
    Account* ForSwitch(const QString& user);

    Account* latest = nullptr; // the last to log in; before that, the demo account

private:
    std::deque<Account> _accounts;
};

} // namespace sandbox
