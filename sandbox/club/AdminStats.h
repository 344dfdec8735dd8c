// What the club web API tells a club's hosts: statistics over the hands really played at the club's tables, the
// union's earnings by club, and the data exports ordered through the login server and mailed from here.
#pragma once

#include "protocol/club/ClubRakebackMessages.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/web/WebServer.h"

namespace sandbox {

// One hand of a club table as the dealer finished it.
struct ClubHand {
    int64_t number = 0;
    QDateTime time;        // UTC
    int64_t rake = 0;      // hundredths; the sandbox's tables take none
    int64_t insurance = 0; // premiums less payouts, hundredths
    struct Player {
        Persona who;
        int64_t result = 0; // hundredths won, negative when lost
    };
    std::vector<Player> players;
};

// One club game with the hands played at it.
struct ClubGame {
    int32_t club = 0;
    int32_t unionNo = 0;
    _e_si_no kind{};
    int32_t number = 0; // the game's option number
    int32_t table = 0;
    QString name;
    int64_t smallBlind = 0, bigBlind = 0, buyIn = 0; // hundredths
    int32_t rate = 0;                                // percent times 100
    int32_t cap = 0;                                 // big blinds times 100
    std::vector<ClubHand> hands;
};

class ClubStatistics {
public:
    ClubStatistics(World& world, WebServer& web, Clubs& clubs);

    // Every game of the club with a hand in [from, to), and only those hands.
    std::vector<ClubGame> GamesOf(int32_t club, const QDateTime& from, const QDateTime& to) const;

private:
    void Record(const PlayedHand& hand);
    ClubGame* GameAt(int tableNo);
    bool MayRead(const Account& account, int32_t club) const;

    QJsonObject Totals(Account& account, const QJsonObject& form) const;
    QJsonObject GamePage(Account& account, const QJsonObject& form) const;
    QJsonObject GameDetail(Account& account, const QJsonObject& form) const;
    QJsonObject PlayerPage(Account& account, const QJsonObject& form) const;
    const ClubGame* Find(const QJsonObject& form) const;

    World& _world;
    Clubs& _clubs;
    std::vector<ClubGame> _games;
};

// What each club of a union earned for it.
class UnionEarnings {
public:
    UnionEarnings(World& world, WebServer& web, Clubs& clubs, ClubStatistics& statistics);

private:
    QJsonObject List(Account& account, const QJsonObject& form) const;

    World& _world;
    Clubs& _clubs;
    ClubStatistics& _statistics;
};

// Data exports: ordered through the login server, which charges the jewels, then mailed from the data web API.
class ClubExports {
public:
    ClubExports(World& world, WebServer& web, Clubs& clubs);

    // Whole days from the period's start to its end, the end excluded; a day of 23 or 25 hours is one.
    static int Days(int64_t from, int64_t to);
    // Jewels, as the client's order shows them; 0 outside 1 to 31 days.
    static int64_t Cost(int days, bool tradeRecord, bool diamonds, bool unionData);

private:
    struct Order {
        int32_t number = 0;
        int32_t club = 0;
        int64_t orderedBy = 0;
        QString email;
        int64_t from = 0, to = 0; // Unix seconds
        QDateTime ordered;        // UTC
        bool mailed = false;      // asked to be sent
        bool sent = false;
    };

    void OrderExport(Link& link, const P_Club_Export_Step1_REQ& request);
    QJsonObject Mail(Account& account, const QJsonObject& form);
    QJsonObject List(Account& account, const QJsonObject& form) const;

    World& _world;
    Clubs& _clubs;
    std::vector<Order> _orders;
    std::vector<Timer> _sending;
    Duration _answerDelay{}; // how long the login server takes to answer an order
};

} // namespace sandbox
