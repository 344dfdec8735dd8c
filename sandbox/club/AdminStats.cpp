// Club statistics over the hands really played at a club's ring tables: the totals of a period, its games page by
// page, and one game's detail with its players.

#include "sandbox/club/AdminStats.h"

#include <QJsonArray>

namespace sandbox {
namespace {

constexpr auto kDateForm = "yyyy-MM-dd HH:mm:ss";
constexpr int kPageRows = 40;
constexpr int kRefused = 1;

// The digits are taken as UTC as they stand; setTimeSpec changes the label and not the clock
// reading.
QDateTime ReadUtc(const QJsonObject& form, const char* key) {
    QDateTime time = QDateTime::fromString(form[key].toString(), kDateForm);
    time.setTimeSpec(Qt::UTC);
    return time;
}

QString UtcText(const QDateTime& time) {
    return time.toUTC().toString(kDateForm);
}

// Form values arrive as strings. A missing key, a JSON number or text that is no integer reads as
// 0, so callers have to give 0 a harmless meaning or clamp it.
int FormInt(const QJsonObject& form, const char* key) {
    return form[key].toString().toInt();
}

// "5%", "2.5%"
QString RateText(int32_t percentTimes100) {
    // The rate is held in hundredths of a percent: 250 is divided to 2.5, and the 'g' format drops
    // trailing zeros, so 500 gives no decimals.
    return QString::number(percentTimes100 / 100.0, 'g', 4) + "%";
}

QString CapText(int32_t bigBlindsTimes100) {
    // The cap is in hundredths of a big blind, so 300 reads "3 BB"; 0 is shown as a dash.
    return bigBlindsTimes100 == 0 ? QString("-") : QString::number(bigBlindsTimes100 / 100.0, 'g', 4) + " BB";
}

// 1h 05m, 12m
QString DurationText(int64_t seconds) {
    // Seconds left over are dropped and a negative span counts as 0. 3959 seconds are 65 minutes,
    // which prints as "1h 05m"; 59 seconds print as "0m".
    const int64_t minutes = std::max<int64_t>(0, seconds) / 60;
    return minutes >= 60 ? QString("%1h %2m").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar('0'))
                         : QString("%1m").arg(minutes);
}

struct Sums {
    int64_t rake = 0, insurance = 0;
    int64_t hands = 0;
};

Sums SumOf(const ClubGame& game) {
    Sums sums;
    for (const ClubHand& hand : game.hands) {
        sums.rake += hand.rake;
        sums.insurance += hand.insurance;
        ++sums.hands;
    }
    return sums;
}

struct PlayerLine {
    QString nickname;
    int64_t hands = 0;
    int64_t value = 0;
};

// Adds up each player's hands and results over the game. Players stand in the order of their first
// hand, which also settles ties when PlayerPage sorts them.
std::vector<PlayerLine> PlayersOf(const ClubGame& game) {
    std::vector<PlayerLine> lines;
    std::map<int64_t, size_t> byUser;
    for (const ClubHand& hand : game.hands)
        for (const ClubHand::Player& player : hand.players) {
            // The map holds indexes into lines, because pointers would break as the vector grows.
            // lines.size() is the index that a new player's line is about to get; for a known
            // player try_emplace changes nothing and returns his earlier index.
            const auto [found, added] = byUser.try_emplace(player.who.userNo, lines.size());
            if (added)
                lines.push_back({player.who.nickname});
            PlayerLine& line = lines[found->second];
            ++line.hands;
            line.value += player.result;
        }
    return lines;
}

// Pages are of 40 rows; the client asks its last page for only the rows that remain, which shortens it.
QJsonArray Page(const QJsonArray& all, const QJsonObject& form) {
    // The start is counted in full pages of kPageRows, not in the rows asked for. Of 95 rows, page
    // 3 with page_rows 15 begins at index 80 and shows the last 15; counting by 15 would begin at
    // 30.
    const int rows = std::clamp(FormInt(form, "page_rows"), 1, kPageRows);
    const int page = std::max(1, FormInt(form, "page"));
    QJsonArray shown;
    for (qsizetype index = qsizetype(page - 1) * kPageRows; index < all.size() && shown.size() < rows; ++index)
        shown.append(all[index]);
    return shown;
}

} // namespace

ClubStatistics::ClubStatistics(World& world, WebServer& web, Clubs& clubs) : _world(world), _clubs(clubs) {
    // Every hand played in the world arrives here; Record drops those that belong to no club game.
    world.handsPlayed.push_back([this](const PlayedHand& hand) { Record(hand); });
    web.OnForm("club", 3, std::bind_front(&ClubStatistics::Totals, this));
    web.OnForm("club", 4, std::bind_front(&ClubStatistics::GamePage, this));
    web.OnForm("club", 5, std::bind_front(&ClubStatistics::GameDetail, this));
    web.OnForm("club", 6, std::bind_front(&ClubStatistics::PlayerPage, this));
}

// Gives the game recorded for a table, or creates it from the club's listing when the table's
// first hand arrives. Name, stakes, rate and cap are copied at that moment, so later changes to
// the listing do not reach the statistics. A null result means that no club lists the table as a
// game of this kind.
ClubGame* ClubStatistics::GameAt(int tableNo) {
    const auto recorded = std::ranges::find(_games, tableNo, &ClubGame::table);
    if (recorded != _games.end())
        return &*recorded;
    for (const auto& [club, listed] : _clubs.ringGames.games)
        for (const _s_club_list_info& row : listed)
            if (row.tour_type == _e_tour_type{} && row.table_no == tableNo) {
                // Rakes are stored as a pair of rate and cap. A table without an entry gets 0 for
                // both, which GameDetail shows as "0%" and a dash.
                const auto rake = _clubs.ringGames.rakes.find(tableNo);
                // The stakes of the open table take precedence; the listing's own figures serve
                // when the table is not found.
                const TableRow* table = _world.tables.Find(tableNo);
                return &_games.emplace_back(
                    ClubGame{.club = club,
                             .unionNo = row.union_no,
                             .kind = row.si_no,
                             .number = tableNo,
                             .table = tableNo,
                             .name = row.name,
                             .smallBlind = table ? table->stake.smallBlind : row.sb,
                             .bigBlind = table ? table->stake.bigBlind : row.bb,
                             .buyIn = table ? table->stake.minBuyIn : row.buyin,
                             .rate = rake == _clubs.ringGames.rakes.end() ? 0 : rake->second.first,
                             .cap = rake == _clubs.ringGames.rakes.end() ? 0 : rake->second.second});
            }
    return nullptr;
}

// Keeps the hand under its game and updates the running figures of the club and its members. If
// the club is no longer found, the hand is still kept but no figures change.
void ClubStatistics::Record(const PlayedHand& hand) {
    ClubGame* game = GameAt(hand.tableNo);
    if (!game)
        return;
    ClubHand& kept = game->hands.emplace_back(ClubHand{.number = hand.number, .time = _world.scheduler.WallTime()});
    Club* club = _clubs.state.Find(game->club);
    for (const PlayedHand::Player& player : hand.players) {
        // Each player is kept with the hand, member or not, whereas the personal figures below
        // need a member of this club.
        kept.players.push_back({player.who, player.result});
        // The member's own figures, which profiles and the union's detail show.
        if (ClubMember* member = club ? club->Member(player.who.userNo) : nullptr) {
            ++member->hands;
            member->winnings += player.result;
        }
    }
    if (club)
        ++club->handsPlayed;
}

// Returns copies cut down to the hands in the period, from its start up to but not including its
// end. Games left without hands are dropped, so callers may use hands.front() freely. A game
// played past midnight appears on both days, each time with that day's hands only.
std::vector<ClubGame> ClubStatistics::GamesOf(int32_t club, const QDateTime& from, const QDateTime& to) const {
    std::vector<ClubGame> found;
    for (const ClubGame& game : _games) {
        if (game.club != club)
            continue;
        ClubGame within = game;
        // Hands are appended as they are played, and erase_if keeps their order, so front()
        // remains the earliest hand of the period.
        std::erase_if(within.hands, [&](const ClubHand& hand) { return hand.time < from || hand.time >= to; });
        if (!within.hands.empty())
            found.push_back(std::move(within));
    }
    // Newest first, as the server lists them.
    std::ranges::sort(found, std::greater{}, [](const ClubGame& game) { return game.hands.front().time; });
    return found;
}

// Reading is for the master and managers; agents, plain members and outsiders are refused, as is
// an unknown club number.
bool ClubStatistics::MayRead(const Account& account, int32_t club) const {
    const Club* found = _clubs.state.Find(club);
    const ClubMember* member = found ? found->Member(account.userNo) : nullptr;
    return member && (member->role == Role::Master || member->role == Role::Manager);
}

QJsonObject ClubStatistics::Totals(Account& account, const QJsonObject& form) const {
    const int32_t club = FormInt(form, "club");
    if (!MayRead(account, club))
        return {{"result", kRefused}};
    Sums all;
    const std::vector<ClubGame> games = GamesOf(club, ReadUtc(form, "searchdt_from"), ReadUtc(form, "searchdt_to"));
    for (const ClubGame& game : games) {
        const Sums sums = SumOf(game);
        all.rake += sums.rake;
        all.insurance += sums.insurance;
        all.hands += sums.hands;
    }
    return {
        {"g", qint64(games.size())}, {"r", qint64(all.rake)}, {"h", qint64(all.hands)}, {"i", qint64(all.insurance)}};
}

// Date and rake refer to the hands inside the period, so they can differ from GameDetail, which
// covers the whole game. Rows are built for all games first and then cut to the page.
QJsonObject ClubStatistics::GamePage(Account& account, const QJsonObject& form) const {
    const int32_t club = FormInt(form, "club");
    if (!MayRead(account, club))
        return {{"result", kRefused}};
    QJsonArray rows;
    for (const ClubGame& game : GamesOf(club, ReadUtc(form, "searchdt_from"), ReadUtc(form, "searchdt_to")))
        rows.append(QJsonObject{{"si_no", int(game.kind)},
                                {"num", game.number},
                                {"table", game.table},
                                {"dt", UtcText(game.hands.front().time)},
                                {"str", game.name},
                                {"per", RateText(game.rate)},
                                {"b", qint64(game.buyIn)},
                                {"sb", qint64(game.smallBlind)},
                                {"bb", qint64(game.bigBlind)},
                                {"r", qint64(SumOf(game).rake)}});
    return {{"list", Page(rows, form)}};
}

// The club and all three identifiers from a GamePage row must match. There is no check of rights
// here, so callers have to pass the game's club to MayRead before they show anything.
const ClubGame* ClubStatistics::Find(const QJsonObject& form) const {
    const int32_t club = FormInt(form, "club");
    const auto found = std::ranges::find_if(_games, [&](const ClubGame& game) {
        return game.club == club && game.number == FormInt(form, "num") && game.table == FormInt(form, "table") &&
               int(game.kind) == FormInt(form, "si_no");
    });
    return found == _games.end() ? nullptr : &*found;
}

QJsonObject ClubStatistics::GameDetail(Account& account, const QJsonObject& form) const {
    const ClubGame* game = Find(form);
    // An unknown game and a forbidden one give the same answer. The test for hands must precede
    // the front() and back() calls below.
    if (!game || !MayRead(account, game->club) || game->hands.empty())
        return {{"result", kRefused}};
    // The request carries no period here, so the sums, the players and the duration cover every
    // hand recorded for the game. The duration runs from the first hand's time to the last one's,
    // so a single hand gives "0m".
    const Sums sums = SumOf(*game);
    return {{"str", game->name},
            {"dt", UtcText(game->hands.front().time)},
            {"b", qint64(game->buyIn)},
            {"sb", qint64(game->smallBlind)},
            {"bb", qint64(game->bigBlind)},
            {"r", qint64(sums.rake)},
            {"per", RateText(game->rate)},
            {"cap", CapText(game->cap)},
            {"p", qint64(PlayersOf(*game).size())},
            {"s", 0},
            {"d", DurationText(game->hands.front().time.secsTo(game->hands.back().time))},
            {"i", qint64(sums.insurance)}};
}

// The filter's first choice orders by hands, the second by win or loss; 1 ascending, 2 descending.
QJsonObject ClubStatistics::PlayerPage(Account& account, const QJsonObject& form) const {
    const ClubGame* game = Find(form);
    if (!game || !MayRead(account, game->club))
        return {{"result", kRefused}};
    std::vector<PlayerLine> lines = PlayersOf(*game);
    // Any value other than 2 orders by hands, and any direction other than 1 is descending, so a
    // form without these fields lists the busiest players first.
    const bool byValue = FormInt(form, "ordertype1") == 2;
    const bool ascending = FormInt(form, "ordertype2") == 1;
    // The sort is stable so that players with equal figures keep their places from one page
    // request to the next.
    std::ranges::stable_sort(lines, [&](const PlayerLine& one, const PlayerLine& other) {
        const int64_t a = byValue ? one.value : one.hands;
        const int64_t b = byValue ? other.value : other.hands;
        return ascending ? a < b : a > b;
    });
    QJsonArray rows;
    for (const PlayerLine& line : lines)
        rows.append(QJsonObject{{"nick", line.nickname}, {"h", qint64(line.hands)}, {"v", qint64(line.value)}});
    return {{"list", Page(rows, form)}};
}

} // namespace sandbox
