// Players' accounts. They last as long as the process, so pointers to them stay valid.
#pragma once

#include "sandbox/core/Ledger.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

namespace sandbox {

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
    Balance gold{{Currency::Gold}}; // hundredths
    Balance jewels{{Currency::Jewels}};
    Balance tickets{{Currency::Tickets}};
    Balance rewardPoints{{Currency::Points}}; // hundredths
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
