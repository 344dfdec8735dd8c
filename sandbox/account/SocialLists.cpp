/*
 * Builds the player lists that the client pages through. Each handler gathers candidates as Player
 * entries, drops those that do not belong, and hands the rest to Page, which cuts out the wanted
 * rows and lets Row turn them into JSON. Relations come from Profiles, levels and game counts from
 * PlayerRecords, and presence from the links and tables, so this class keeps no state of its own.
 * It also listens for changed relations, to let an account without a link follow back.
 */
#include "sandbox/account/SocialLists.h"

namespace sandbox {
namespace {

constexpr int kMostFollowed = 200;
constexpr int kMostBlocked = 100;

int FormInt(const QJsonObject& form, const char* field, int fallback) {
    bool ok = false;
    const int value = form[field].toString().toInt(&ok);
    return ok ? value : fallback;
}

// Any account that has a number but no link at this moment counts, not one fixed account.
bool IsScripted(const World& world, const Account& account) {
    return account.userNo != 0 && !world.LinkOf(account);
}

} // namespace

SocialLists::SocialLists(World& world, WebServer& web, Profiles& profiles, PlayerRecords& players)
    : _world(world), _profiles(profiles), _players(players) {
    web.OnForm("msg", 1006, std::bind_front(&SocialLists::Recommended, this));
    web.OnForm("msg", 1007, std::bind_front(&SocialLists::Recent, this));
    web.OnForm("msg", 1008, [this](Account& viewer, const QJsonObject& form) {
        return Related(viewer, form, Profiles::Following, kMostFollowed);
    });
    web.OnForm("msg", 1009, [this](Account& viewer, const QJsonObject& form) {
        return Related(viewer, form, Profiles::Blocked, kMostBlocked);
    });
    // The second account follows back at once.
    profiles.relationChanged.push_back([this](int64_t viewer, int64_t player, Profiles::Relation relation) {
        Account* followed = _world.accounts.ByUserNo(player);
        // Only a missing relation is filled in: a player who has blocked the viewer keeps the
        // block. The cast of opponents has no accounts, so it does not follow back here.
        if (relation == Profiles::Following && followed && IsScripted(_world, *followed) &&
            _profiles.RelationOf(player, viewer) == Profiles::None)
            _profiles.SetRelation(player, viewer, Profiles::Following);
    });
    world.switches.Add("follow COUNT [USER]", std::bind_front(&SocialLists::Follow, this));
}

// Player keeps a pointer to the persona, so pass one that outlives the list, never a temporary.
// Asking for the level or the games may make up a record, although this method is const.
SocialLists::Player SocialLists::Describe(const Persona& who) const {
    return {&who, _players.Level(who.userNo), _players.Games(who.userNo)};
}

QJsonObject SocialLists::Row(const Account& viewer, const Player& player, bool withGames) const {
    const Persona& who = *player.who;
    const Account* account = _world.accounts.ByUserNo(who.userNo);
    // An account is online when it has a link. Someone without an account has none, so a seat at
    // some table stands in for it.
    bool seated = false;
    for (const auto& [number, table] : _world.tables.rows)
        seated = seated || table.Seats(who.userNo);
    QJsonObject row{{"uno", QString::number(who.userNo)},
                    {"tier", player.level},
                    {"nick", who.nickname},
                    {"c", who.country},
                    {"i", who.avatar},
                    {"r", int(_profiles.RelationOf(viewer.userNo, who.userNo))},
                    {"on", int(account ? _world.LinkOf(*account) != nullptr : seated)},
                    {"st", 0},
                    {"uid", QString::number(who.userNo)}};
    if (withGames)
        row["p"] = player.games;
    return row;
}

QJsonObject SocialLists::Page(const Account& viewer, const std::vector<Player>& players, const QJsonObject& form,
                              bool withGames) const {
    // Page 3 of 65 players at 30 rows starts at index 60 and holds 5. A page past the end gives an
    // empty list, while "tot" still counts all the players.
    const int rows = std::clamp(FormInt(form, "page_rows", 30), 1, 100);
    const int page = std::max(1, FormInt(form, "page", 1));
    QJsonArray list;
    // The cast comes before the multiplication, so that a huge page number does not overflow int
    // and turn into a negative index.
    for (qsizetype i = qsizetype(page - 1) * rows; i < std::ssize(players) && list.size() < rows; ++i)
        list.append(Row(viewer, players[i], withGames));
    return {{"list", list}, {"tot", int(players.size())}};
}

// The accounts that play, then the cast of opponents, less the viewer.
std::vector<SocialLists::Player> SocialLists::Everyone(const Account& viewer) const {
    std::vector<Player> players;
    // Accounts with number 0 are left out here and in Recent.
    for (const Account& account : _world.accounts.All())
        if (account.userNo != 0 && account.userNo != viewer.userNo)
            players.push_back(Describe(account));
    for (const Persona& who : _world.tables.personas)
        players.push_back(Describe(who));
    return players;
}

QJsonObject SocialLists::Recommended(Account& viewer, const QJsonObject& form) const {
    // Without a search text the test below lets everyone through, since each nickname contains the
    // empty text.
    const QString search = form["search"].toString();
    std::vector<Player> players;
    for (const Player& player : Everyone(viewer))
        if (_profiles.RelationOf(viewer.userNo, player.who->userNo) != Profiles::Blocked &&
            player.who->nickname.contains(search, Qt::CaseInsensitive))
            players.push_back(player);
    const QString by = form["sort1"].toString();
    const bool ascending = form["sort2"].toString() == "A";
    // Sorting comes before paging, so that the pages are cut from one order. Descending swaps the
    // operands instead of reversing the list, so two players of level 27 keep their order from
    // Everyone either way. Any sort other than "L" or "P" goes by nickname.
    std::ranges::stable_sort(players, [&](const Player& a, const Player& b) {
        const auto key = [&](const Player& p) {
            // Each case fills one half of the pair and leaves the other constant, because the
            // branches must have one type.
            return by == "L"   ? std::tuple(p.level, QString())
                   : by == "P" ? std::tuple(p.games, QString())
                               : std::tuple(0, p.who->nickname.toLower());
        };
        return ascending ? key(a) < key(b) : key(b) < key(a);
    });
    return Page(viewer, players, form, true);
}

// Whoever sits at a table with the player, then the other accounts.
QJsonObject SocialLists::Recent(Account& viewer, const QJsonObject& form) const {
    std::vector<Player> players;
    // Inserting both tests and marks a number, so someone who shares two tables with the viewer,
    // or has an account as well, is listed once. The viewer is entered first and so never appears.
    std::set<int64_t> listed{viewer.userNo};
    for (const auto& [number, table] : _world.tables.rows)
        if (table.Seats(viewer.userNo))
            for (const Occupant& occupant : table.occupants)
                if (listed.insert(occupant.who.userNo).second)
                    if (const Persona* who = _profiles.Find(occupant.who.userNo))
                        players.push_back(Describe(*who));
    for (const Account& account : _world.accounts.All())
        if (account.userNo != 0 && listed.insert(account.userNo).second)
            players.push_back(Describe(account));
    QJsonObject answer = Page(viewer, players, form, false);
    // An empty page is sent without "list", leaving only "tot"; this holds for a page past the end
    // too.
    if (answer["list"].toArray().isEmpty())
        answer.remove("list");
    return answer;
}

QJsonObject SocialLists::Related(Account& viewer, const QJsonObject& form, Profiles::Relation relation,
                                 int most) const {
    // The transfer's picker searches the followed players.
    const QString search = form["search"].toString();
    std::vector<Player> players;
    // Numbers that Find does not know are dropped, so "tot" counts the matches shown and not the
    // stored relations.
    for (const int64_t userNo : _profiles.Related(viewer.userNo, relation))
        if (const Persona* who = _profiles.Find(userNo); who && who->nickname.contains(search, Qt::CaseInsensitive))
            players.push_back(Describe(*who));
    QJsonObject answer = Page(viewer, players, form, false);
    answer["max"] = most;
    return answer;
}

// The account follows the first COUNT players of the recommended list.
Reply SocialLists::Follow(const QStringList& words) {
    Account* account = _world.accounts.ForSwitch(words.value(1));
    const std::optional<int> count = ToCount(words[0]);
    if (!account || !count)
        return Failure("no such count or account");
    // COUNT runs over the order of Everyone, accounts first and then the cast, before any filter
    // or sorting.
    const std::vector<Player> players = Everyone(*account);
    // Checked before the first relation is set, so a count that is too high changes nothing.
    if (*count > std::ssize(players))
        return Failure(QString("there are only %1 players").arg(players.size()));
    for (int i = 0; i < *count; ++i)
        _profiles.SetRelation(account->userNo, players[i].who->userNo, Profiles::Following);
    return {};
}

} // namespace sandbox
