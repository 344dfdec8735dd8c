/*
 * Turns accounts.json and tables.json into the accounts, stakes, opponents and tables of a world.
 * LoadAccounts adds each player and hands it to OpenGameAccount, which numbers it and pays in its
 * balances through the ledger. LoadTables reads the opponents before the stakes, because
 * DrawOpponents seats them as soon as a table is made. Seats and stacks are drawn from a stream
 * forked per table, so drawing them does not advance the world's own random numbers.
 */
#include "sandbox/core/Fixtures.h"

#include <numeric>

namespace sandbox {
namespace {

constexpr int64_t kFirstUserNo = 1001;
constexpr int64_t kFirstOpponentNo = 900001;
// The first avatar is left to the demo account and to newcomers.
constexpr int kFirstOpponentAvatar = 2;
constexpr int kOpponentAvatars = 8;
// Apart from the streams that dealers fork by table number.
constexpr uint64_t kSeatingStreams = uint64_t(1) << 40;

// An unknown speed or variant falls back to Normal, whereas an unknown game throws in GameNamed.
// Amounts go from whole units to hundredths, so blinds of [1, 2] become 100 and 200.
Stake ReadStake(const QJsonValue& entry) {
    const QString speed = entry["speed"].toString();
    return {.optionNo = entry["no"].toInt(),
            .game = GameNamed(entry["game"].toString()),
            .variant = entry["variant"] == "progressive" ? Variant::Progressive : Variant::Normal,
            .speed = speed == "hyper" ? Speed::Hyper : (speed == "turbo" ? Speed::Turbo : Speed::Normal),
            .seats = entry["seats"].toInt(),
            .smallBlind = Hundredths(entry["blinds"][0]),
            .bigBlind = Hundredths(entry["blinds"][1]),
            .ante = Hundredths(entry["ante"]),
            .minBuyIn = Hundredths(entry["buyIn"][0]),
            .maxBuyIn = Hundredths(entry["buyIn"][1]),
            .runItMultiple = entry["runItMultiple"].toBool(),
            .insurance = entry["insurance"].toBool(),
            .recommendedBelow = Hundredths(entry["recommendedBelow"])};
}

// Gives each index from 0 to count - 1 once, in random order. It advances the caller's stream, so
// what is drawn afterwards depends on this call.
std::vector<int> ShuffledIndexes(Random& random, size_t count) {
    std::vector<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    random.Shuffle(indexes);
    return indexes;
}

} // namespace

Game GameNamed(const QString& name) {
    static const std::map<QString, Game> games{
        {"holdem", Game::Holdem}, {"omaha", Game::Omaha}, {"openFace", Game::OpenFace}};
    // Checked first so that the error carries the name; at() alone would throw without it.
    if (!games.contains(name))
        throw std::runtime_error("a fixture names the unknown game \"" + name.toStdString() + '"');
    return games.at(name);
}

void LoadAccounts(World& world) {
    const QJsonObject fixture = world.Fixture("accounts.json");
    for (const QJsonValue entry : fixture["accounts"].toArray()) {
        Account& account = world.accounts.Add();
        account.playerId = world.random.Token();
        account.userId = entry["userId"].toString();
        account.password = entry["password"].toString();
        account.displayName = entry["nickname"].toString();
        // An entry without a country takes that of the newcomer.
        account.country = entry["country"].toString(fixture["newcomer"]["country"].toString());
        account.settings = CompactJson(fixture["settings"]);
        // This comes after displayName is set, since the nickname is made from it.
        OpenGameAccount(world, account, entry.toObject());
        if (!world.accounts.latest)
            world.accounts.latest = &account;
    }
}

void OpenGameAccount(World& world, Account& account, const QJsonObject& entry) {
    // Counts the accounts whose userNo is not 0. This one must still have 0, so that it is not
    // counted itself: with two numbered accounts it gets 1003.
    account.userNo = kFirstUserNo + std::ranges::count_if(world.accounts.All(), std::identity(), &Account::userNo);
    account.nickname = account.displayName.isEmpty() ? QString("Guest%1").arg(account.userNo) : account.displayName;
    account.avatar = entry["avatar"].toString();
    account.level = entry["level"].toInt();
    // The balances go through the ledger, so that the audit finds a source for them. Only gold is
    // scaled here: 50 in the entry becomes 5000, while jewels and tickets are taken as they are.
    world.ledger.Set(account.gold, Hundredths(entry["gold"]), "an account's fixture");
    world.ledger.Set(account.jewels, entry["jewels"].toInteger(), "an account's fixture");
    world.ledger.Set(account.tickets, entry["tickets"].toInteger(), "an account's fixture");
}

void LoadTables(World& world) {
    const QJsonObject fixture = world.Fixture("tables.json");
    Tables& tables = world.tables;
    for (const QJsonValue entry : fixture["opponents"].toArray()) {
        // Taken before the push, so the first opponent has index 0: number 900001, id opponent1
        // and picture avata_02.png. Index 7 gets avata_09.png, and index 8 starts again at 02.
        const int index = int(tables.personas.size());
        tables.personas.push_back(
            {.userNo = kFirstOpponentNo + index,
             .userId = QString("opponent%1").arg(index + 1),
             .nickname = entry[0].toString(),
             .country = entry[1].toString(),
             .avatar = QString("avata_0%1.png").arg(kFirstOpponentAvatar + index % kOpponentAvatars)});
    }
    for (const QJsonValue entry : fixture["stakes"].toArray()) {
        const Stake& stake = tables.stakes.emplace_back(ReadStake(entry));
        int number = 0;
        // Each item of `seated` is one table and says how many opponents sit there. For stake 12,
        // [3, 5] makes table 1201 with three and table 1202 with five. Two digits are left for the
        // number, so a stake has room for 99 tables before its numbers run into those of the next.
        for (const QJsonValue seated : entry["seated"].toArray()) {
            ++number;
            TableRow table{.tableNo = stake.optionNo * 100 + number,
                           .serverNo = stake.optionNo % Tables::kGameServers + 1,
                           .name = QString("%1 %2").arg(entry["name"].toString()).arg(number),
                           .stake = stake};
            // The table's number and stake must be set by now: the first picks the random stream,
            // the second gives the seats and buy-ins.
            table.occupants = DrawOpponents(world, table, seated.toInt());
            tables.rows[table.tableNo] = table;
        }
    }
}

std::vector<Occupant> DrawOpponents(const World& world, const TableRow& table, int count) {
    const Stake& stake = table.stake;
    // Depends on the seed and the table number alone, not on what was drawn before. Adding or
    // reordering draws below would change who sits at the tables and with how much.
    Random random = world.random.Fork(kSeatingStreams + table.tableNo);
    const std::vector<int> seats = ShuffledIndexes(random, stake.seats);

    std::vector<Occupant> occupants;
    std::vector<Persona> company;
    // A count above the number of seats fills the table and no more.
    for (int i = 0; i < std::min(count, stake.seats); ++i) {
        company.push_back(world.tables.PickOpponent(company, random));
        // Twice the least buy-in up to the most; a table of one buy-in has its players sit with that.
        const int64_t least = std::min(2 * stake.minBuyIn, stake.maxBuyIn);
        // Drawn in small blinds, so that a stack is a whole number of them. With a small blind of
        // 50 and buy-ins of 4000 to 10000, the draw is from 160 to 200, and 180 gives a stack of
        // 9000.
        const int64_t blinds = random.Between(least / stake.smallBlind, stake.maxBuyIn / stake.smallBlind);
        occupants.push_back({seats[i], company.back(), blinds * stake.smallBlind});
    }
    // The seats were handed out in shuffled order; the caller gets them ascending.
    std::ranges::sort(occupants, {}, &Occupant::seat);
    return occupants;
}

} // namespace sandbox
