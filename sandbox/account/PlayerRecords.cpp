/*
 * Makes up a player's level and statistics by arithmetic on his number and keeps them in one map.
 * Whatever is not an account's own level comes through Of, which fills a new record with the
 * listed kinds for lobby and club at once, so that later answers agree. References handed out stay
 * valid as further players are added, because map entries do not move and nothing here erases
 * them.
 */
#include "sandbox/account/PlayerRecords.h"

namespace sandbox {
namespace {

constexpr int kLobbyRoom = 11;
constexpr int kClubRoom = 12;

bool IsTournament(int kind) {
    return kind == 1 || kind == 2;
}

// Made up from the player's number and the game, so that a fresh sandbox makes the same ones again.
GameRecord MadeUp(int64_t userNo, int kind, bool club) {
    static const char* const hands[] = {"As Ks Qs Js Ts", "9h 8h 7h 6h 5h", "Qd Qc Qh Qs 2d", "Kc Kd Kh 7s 7d",
                                        "Ad Jd 8d 4d 2d"};
    // User 1 at kind 101 in the lobby gives 7919 + 3131 + 187 = 11237, hence hand class 2, vpip 15
    // + 17 = 32 and raised 32 * 82 / 100 = 26.
    const int64_t seed = userNo * 7919 + kind * 31 + (club ? kClubRoom : kLobbyRoom) * 17;
    const int handClass = int(seed % 5);
    // A player raises before the flop in only some of the hands that he plays, and re-raises in fewer still.
    const int vpip = int(15 + seed % 30);
    const int raised = int(vpip * (45 + seed % 40) / 100);
    return {.kind = kind,
            .hands = 500 + seed % 9000,
            .biggest = 25000 + seed % 400 * 12345,
            .winrate = IsTournament(kind) ? int(seed % 9) : int(15 + seed % 20), // few hands are won
            .wint = IsTournament(kind) ? int(10 + seed % 30) : 0,
            .bestHand = 11001 + handClass,
            .bestCards = hands[handClass],
            .vpip = vpip,
            .per = raised,
            .cbet = int(40 + seed % 35),
            .bet3 = int(1 + raised * (seed % 30) / 100),
            .wtsd = int(20 + seed % 15),
            .wmsd = int(45 + seed % 20)};
}

} // namespace

QString GameRecord::WonAndPlayed() const {
    const QLocale english(QLocale::English);
    // For tournaments winrate is already a count of wins; for ring games it is a percentage, so
    // 2737 hands at 32 show as "875 / 2,737", with the fraction cut off.
    if (IsTournament(kind))
        return english.toString(winrate) + " / " + english.toString(wint);
    return english.toString(hands * winrate / 100) + " / " + english.toString(hands);
}

PlayerRecords::PlayerRecords(World& world) : _world(world) {}

std::vector<int> PlayerRecords::Kinds(bool club) {
    return club ? std::vector{101, 151} : std::vector{101, 102, 151, 2, 1};
}

PlayerRecords::Record& PlayerRecords::Of(int64_t userNo) {
    const auto [entry, isNew] = _records.try_emplace(userNo);
    if (isNew) {
        Record& record = entry->second;
        // Falls within 1 to 40 for a positive number: user 1 gives 7919 % 40 = 39, so level 40.
        record.level = int(1 + userNo * 7919 % 9000 % 40);
        for (const bool club : {false, true})
            for (const int kind : Kinds(club))
                record.games[{kind, club}] = MadeUp(userNo, kind, club);
    }
    return entry->second;
}

int PlayerRecords::Level(int64_t userNo) {
    const Account* account = _world.accounts.ByUserNo(userNo);
    return account ? account->level : Of(userNo).level;
}

int PlayerRecords::Games(int64_t userNo) {
    int64_t hands = 0;
    for (const int kind : Kinds(false))
        hands += Game(userNo, kind, false).hands;
    return int(hands);
}

const GameRecord& PlayerRecords::Game(int64_t userNo, int kind, bool club) {
    Record& record = Of(userNo);
    // Asking for a kind outside Kinds, such as 102 in a club, adds an entry of zeros.
    const auto [entry, isNew] = record.games.try_emplace({kind, club});
    if (isNew)
        entry->second.kind = kind; // a kind that he has not played
    return entry->second;
}

} // namespace sandbox
