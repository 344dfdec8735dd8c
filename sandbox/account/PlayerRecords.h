// What is known of each player's play: the level, and for each kind of game, over lobby games and over club games, the
// hands played and won, the biggest pot and the shares of his statistics. Every answer about a player reads his one
// record here, so the player lists, the table's profile, the lobby's short profile and the player's own statistics
// agree. A record is made up from the player's number when he is first asked about and then kept.
#pragma once

#include "sandbox/core/World.h"

#include <map>

namespace sandbox {

struct GameRecord {
    int kind = 0;        // 101, 102 and 151 ring games; 1 sit-and-go, 2 tournaments
    int64_t hands = 0;   // played
    int64_t biggest = 0; // hundredths of gold
    int winrate = 0;     // a ring game's share of hands won; a tournament's wins
    int wint = 0;        // the tournaments played
    int bestHand = 0;    // hand class
    QString bestCards;   // card texts, separated by blanks
    int vpip = 0, per = 0, cbet = 0, bet3 = 0, wtsd = 0, wmsd = 0;

    // The hands or tournaments won, then played, as the profiles show them: "1,234 / 5,678".
    QString WonAndPlayed() const;
};

class PlayerRecords {
public:
    explicit PlayerRecords(World& world);

    // An account's own level, as its login reports it; otherwise the one kept for that player.
    int Level(int64_t userNo);
    // The games that the lists count: the hands of every lobby game.
    int Games(int64_t userNo);
    // Club games have been fewer, only Hold'em and Open-face: any other kind has no hand there.
    const GameRecord& Game(int64_t userNo, int kind, bool club);
    // The kinds that the player's statistics list, in their order.
    static std::vector<int> Kinds(bool club);

private:
    struct Record {
        int level = 1;
        std::map<std::pair<int, bool>, GameRecord> games; // by kind and whether over club games
    };

    Record& Of(int64_t userNo);

    World& _world;
    std::map<int64_t, Record> _records; // by user number
};

} // namespace sandbox
