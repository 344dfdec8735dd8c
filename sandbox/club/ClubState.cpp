/*
 * Keeps the sandbox's clubs and unions in memory: fills them from a JSON fixture, finds them, and
 * changes their members, chips, trades and notices. Chip balances belong to a club's pool or to
 * its members, and the code here changes them through the world's ledger. Load should run before
 * Create, because it raises the counter from which Create takes club numbers. Joining and leaving
 * go through AddMember and RemoveMember, neither of which tells the client, so a caller that wants
 * the lobby refreshed calls PushList afterwards.
 */
#include "sandbox/club/ClubState.h"

#include "sandbox/core/Fixtures.h"

#include <QJsonArray>

namespace sandbox {
namespace {

// Fixture players are numbered upwards from here in file order: the first gets 910001, the second
// 910002.
constexpr int64_t kFirstPlayerNo = 910001;

// Each Role enumerator's value is its letter code, so the text must be exactly that one character.
// Empty, longer or differently cased text matches none and throws, which ends the load.
Role RoleOf(const QString& letter) {
    for (Role role : {Role::Master, Role::Manager, Role::Agent, Role::Member})
        if (letter == QChar(char(role)))
            return role;
    throw std::runtime_error("clubs.json names the unknown role \"" + letter.toStdString() + '"');
}

} // namespace

// Returns null for a user who is not in the club. The pointer leads into the members container, so
// it must not be kept across a call that adds or removes members.
ClubMember* Club::Member(int64_t userNo) {
    const auto found = std::ranges::find(members, userNo, [](const ClubMember& member) { return member.who.userNo; });
    return found == members.end() ? nullptr : &*found;
}

const ClubMember* Club::Member(int64_t userNo) const {
    return const_cast<Club*>(this)->Member(userNo);
}

const ClubMember* Club::Master() const {
    const auto found = std::ranges::find(members, Role::Master, &ClubMember::role);
    return found == members.end() ? nullptr : &*found;
}

// Sums the pool and both balances of each member. With 5000 in the pool and one member holding
// 1200 chips and 300 credit the result is 6500, and it stays 6500 when RemoveMember moves that
// member's 1500 back to the pool.
int64_t Club::ChipsInPlay() const {
    int64_t total = pool.Amount();
    for (const ClubMember& member : members)
        total += member.chips.Amount() + member.agentChips.Amount();
    return total;
}

int64_t ClubTrade::Total() const {
    int64_t total = 0;
    for (const Entry& entry : entries)
        total += entry.amount;
    return total;
}

// Copies the number and nickname of the acting member, so the record stays readable after that
// member leaves. A trade without entries is dropped and uses up no number.
void Club::RecordTrade(ClubTrade::Kind kind, bool isAgent, const ClubMember& by, int64_t time,
                       std::vector<ClubTrade::Entry> entries) {
    if (entries.empty())
        return;
    // Numbers start at 1 in each club and follow the size of the list, so they stay unique only
    // while trades are never erased.
    trades.push_back({.number = int32_t(trades.size()) + 1,
                      .kind = kind,
                      .isAgent = isAgent,
                      .by = by.who.userNo,
                      .byNickname = by.who.nickname,
                      .time = time,
                      .entries = std::move(entries)});
}

void ClubState::Load(const QJsonObject& fixture) {
    createCost = fixture["createCost"].toInteger(300);
    // Players come before clubs because the member, agent and applicant rows below are resolved by
    // name through PersonaNamed.
    for (const QJsonValue entry : fixture["players"].toArray()) {
        players.push_back({.userNo = kFirstPlayerNo + int64_t(players.size()),
                           .userId = entry["nickname"].toString().toLower(),
                           .nickname = entry["nickname"].toString(),
                           .country = entry["country"].toString(),
                           .avatar = entry["avatar"].toString()});
    }
    for (const QJsonValue entry : fixture["clubs"].toArray()) {
        Club& club = clubs.emplace_back();
        club.number = entry["no"].toInt();
        club.id = entry["id"].toString();
        club.name = entry["name"].toString();
        club.country = entry["country"].toString();
        club.notice = entry["notice"].toString();
        club.image1 = entry["image"].toString();
        club.applyToJoin = entry["applyToJoin"].toBool(true);
        // The unit of a balance is tied to the club number, so the number has to be read before
        // the balance is built and the ledger sets its amount.
        club.pool = Balance(Unit::Chips(club.number));
        world.ledger.Set(club.pool, Hundredths(entry["chips"]), "a club's fixture");
        club.commission = entry["commission"].toInt();
        club.basicRakeback = entry["basicRakeback"].toInt();
        club.minRakeback = entry["minRakeback"].toInt(0);
        club.maxRakeback = entry["maxRakeback"].toInt(80);
        club.gamesPlayed = entry["gamesPlayed"].toInt();
        club.handsPlayed = entry["handsPlayed"].toInt();
        club.rakeCollected = Hundredths(entry["rake"]);
        for (const QJsonValue row : entry["members"].toArray()) {
            const std::optional<Persona> who = PersonaNamed(row["user"].toString());
            // An unknown member stops the load with an exception, while an unknown applicant
            // further down is skipped. Clubs read before the exception stay in the list.
            if (!who)
                throw std::runtime_error("clubs.json names nobody called " + row["user"].toString().toStdString());
            ClubMember& member = club.members.emplace_back();
            member.who = *who;
            member.role = RoleOf(row["role"].toString("R"));
            member.chips = member.agentChips = Balance(Unit::Chips(club.number));
            world.ledger.Set(member.chips, Hundredths(row["chips"]), "a club's fixture");
            world.ledger.Set(member.agentChips, Hundredths(row["credit"]), "a club's fixture");
            // A row without its own percentage takes the club's basic one, which is why the club's
            // fields are read before its members.
            member.rakebackPercent = row["rakeback"].toInt(club.basicRakeback);
            member.agentRakebackPercent = row["agentRakeback"].toInt();
            member.fee = Hundredths(row["fee"]);
            member.winnings = Hundredths(row["winnings"]);
            // The debt is derived from the fee rather than read from the fixture: a fee of 1000 at
            // 35 percent owes 350.
            member.rakebackOwed = member.fee * member.rakebackPercent / 100;
            member.hands = row["hands"].toInt();
            if (const QString agent = row["agent"].toString(); !agent.isEmpty())
                member.agent = PersonaNamed(agent).value_or(Persona{}).userNo;
        }
        for (const QJsonValue row : entry["applicants"].toArray())
            if (const std::optional<Persona> who = PersonaNamed(row["user"].toString()))
                club.applicants.push_back({*who, row["memo"].toString()});
        // A notice of the fixture was written so many minutes before the sandbox started.
        for (const QJsonValue row : entry["notices"].toArray())
            club.notices.push_back({.number = nextNotice++,
                                    .title = row["title"].toString(),
                                    .body = row["body"].toString(),
                                    .from = row["from"].toString(),
                                    .time = world.scheduler.UnixSeconds() - 60 * row["minutesAgo"].toInteger()});
        // Keeps the counter above every loaded number, whatever their order: after clubs 7 and 3
        // it is at least 8.
        nextClub = std::max(nextClub, club.number + 1);
    }
}

Club* ClubState::Find(int32_t number) {
    const auto found = std::ranges::find(clubs, number, &Club::number);
    return found == clubs.end() ? nullptr : &*found;
}

// The id must match exactly, the name in any letter case. Blank text finds nothing, and when
// several clubs match, the first in the list wins, which Create relies on.
Club* ClubState::FindByNameOrId(const QString& text) {
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return nullptr;
    const auto found = std::ranges::find_if(clubs, [&](const Club& club) {
        return club.id == wanted || club.name.compare(wanted, Qt::CaseInsensitive) == 0;
    });
    return found == clubs.end() ? nullptr : &*found;
}

// Zero stands for no union, so it never yields one.
Union* ClubState::FindUnion(int32_t number) {
    const auto found = std::ranges::find(unions, number, &Union::number);
    return number == 0 || found == unions.end() ? nullptr : &*found;
}

Union* ClubState::FindUnionById(const QString& id) {
    const auto found = std::ranges::find(unions, id.trimmed(), &Union::id);
    return found == unions.end() ? nullptr : &*found;
}

std::vector<Club*> ClubState::ClubsOf(int64_t userNo) {
    std::vector<Club*> found;
    for (Club& club : clubs)
        if (club.Member(userNo))
            found.push_back(&club);
    return found;
}

// Fixture players are searched before accounts and win when both carry the name. Their nicknames
// match in any letter case, but user ids and everything about accounts must match exactly.
// Accounts whose userNo is 0 are passed over.
std::optional<Persona> ClubState::PersonaNamed(const QString& name) const {
    for (const Persona& player : players)
        if (player.nickname.compare(name, Qt::CaseInsensitive) == 0 || player.userId == name)
            return player;
    for (Account& account : world.accounts.All())
        if (account.userNo != 0 && (account.userId == name || account.nickname == name))
            return static_cast<const Persona&>(account);
    return std::nullopt;
}

Club& ClubState::Create(const Persona& master) {
    Club& club = clubs.emplace_back();
    club.number = nextClub++;
    club.pool = Balance(Unit::Chips(club.number));
    // The multiplication and remainder are done before the addition, so ids run from 100000 to
    // 999999: club 12 gets 100084.
    club.id = QString::number(100000 + club.number * 7 % 900000);
    club.name = master.nickname + "'s Club";
    // The new club is already last in the list, so the search returns it only when no earlier club
    // has that name or id. Until then the suffix counts up from 2, giving "Ann's Club 2" after
    // "Ann's Club".
    for (int more = 2; FindByNameOrId(club.name) != &club; ++more)
        club.name = QString("%1's Club %2").arg(master.nickname).arg(more);
    club.country = master.country;
    // The picture number cycles through 01 to 12: club 11 gets club_mark_12 and club 12 gets
    // club_mark_01.
    club.image1 = QString("club_mark_%1").arg(club.number % 12 + 1, 2, 10, QChar('0'));
    AddMember(club, master, Role::Master);
    return club;
}

// Adding someone who is already a member changes nothing, not even the role. For a newcomer, any
// pending application to this club is removed as well.
void ClubState::AddMember(Club& club, const Persona& who, Role role) {
    if (club.Member(who.userNo))
        return;
    ClubMember& member = club.members.emplace_back();
    member.chips = member.agentChips = Balance(Unit::Chips(club.number));
    member.who = who;
    member.role = role;
    member.rakebackPercent = club.basicRakeback;
    member.lastLogin = world.scheduler.UnixSeconds();
    std::erase_if(club.applicants, [&](const ClubApplicant& applicant) { return applicant.who.userNo == who.userNo; });
}

void ClubState::RemoveMember(Club& club, int64_t userNo) {
    ClubMember* member = club.Member(userNo);
    if (!member)
        return;
    // What the member held goes back to the pool, so no chip is lost.
    world.ledger.Move(member->chips, club.pool, member->chips.Amount(), "a leaver's chips back to the pool");
    world.ledger.Move(member->agentChips, club.pool, member->agentChips.Amount(), "a leaver's credit back to the pool");
    // A leaver who is still owed rakeback is recorded before the entry is erased, since the debt
    // would otherwise vanish with it.
    if (member->rakebackOwed > 0)
        club.leavers.emplace_back(*member);
    // Members who had the leaver as their agent are left without one, so no entry refers to a user
    // who is gone.
    for (ClubMember& other : club.members)
        if (other.agent == userNo)
            other.agent = 0;
    std::erase_if(club.members, [&](const ClubMember& one) { return one.who.userNo == userNo; });
}

std::vector<_s_club_lobby_data> ClubState::ListFor(int64_t userNo) {
    std::vector<_s_club_lobby_data> list;
    // ClubsOf returns only clubs that hold this user, so the Member lookup below cannot yield
    // null.
    for (Club* club : ClubsOf(userNo))
        list.push_back({.club_no = club->number,
                        .club_name = club->name,
                        .level = QString(QChar(char(club->Member(userNo)->role))),
                        .club_game_cnt = club->openGames,
                        .club_img_1 = club->image1,
                        .club_img_2 = club->image2,
                        .union_no = club->unionNumber,
                        .club_user_cnt = int32_t(club->members.size())});
    return list;
}

// Sends the whole list, not a change to it. Nothing is sent when the user has no account or the
// account has no link.
void ClubState::PushList(int64_t userNo) {
    const Account* account = world.accounts.ByUserNo(userNo);
    if (Link* link = account ? world.LinkOf(*account) : nullptr)
        link->Send(P_Club_Lobby_List_INFO{.list = ListFor(userNo)});
}

// Notice numbers come from one counter shared by all clubs and by Load, so a number is not
// repeated between clubs.
void ClubState::Notify(Club& club, int32_t type, const QString& s1, const QString& s2, const QString& s3) {
    club.notices.push_back(
        {.number = nextNotice++, .type = type, .s1 = s1, .s2 = s2, .s3 = s3, .time = world.scheduler.UnixSeconds()});
}

} // namespace sandbox

namespace sandbox {

// Membership is stored on both sides, in the union's club list and in the club's unionNumber, and
// the two must change together. The founding club also gets the right to create tables. Union
// number 3 has the id U7003.
Union& ClubState::CreateUnion(Club& master, const QString& name) {
    Union& created = unions.emplace_back();
    created.number = nextUnion++;
    created.id = QString("U%1").arg(7000 + created.number);
    created.name = name.trimmed();
    created.masterClub = master.number;
    created.clubs.push_back(master.number);
    created.mayCreateTables.insert(master.number);
    master.unionNumber = created.number;
    return created;
}

} // namespace sandbox
