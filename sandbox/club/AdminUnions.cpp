// A union's earnings by club, for the hosts of any of its clubs: the rake and insurance that its clubs' tables took,
// in all, in the last calendar week and in this one.

#include "sandbox/club/AdminStats.h"

#include <QJsonArray>

namespace sandbox {
namespace {

constexpr int kRefused = 1;

} // namespace

UnionEarnings::UnionEarnings(World& world, WebServer& web, Clubs& clubs, ClubStatistics& statistics)
    : _world(world), _clubs(clubs), _statistics(statistics) {
    web.OnForm("club", 14, std::bind_front(&UnionEarnings::List, this));
    // As the club's master would create one.
    world.switches.Add("union-create CLUB NAME...", [this](const QStringList& words) {
        Club* club = _clubs.state.Find(words.value(0).toInt());
        const QString name = words.mid(1).join(' ').trimmed();
        if (!club || club->unionNumber != 0 || name.isEmpty())
            return Failure("no such club, or it is in a union already");
        _clubs.state.CreateUnion(*club, name);
        for (const ClubMember& member : club->members)
            _clubs.state.PushList(member.who.userNo);
        return Reply{};
    });
    // A club that the newest union has taken in, as if it had applied and been accepted.
    world.switches.Add("union-join CLUB", [this](const QStringList& words) {
        Club* club = _clubs.state.Find(words.value(0).toInt());
        if (!club || club->unionNumber != 0 || _clubs.state.unions.empty())
            return Failure("no such club, or it is in a union already");
        Union& joined = _clubs.state.unions.back();
        joined.clubs.push_back(club->number);
        club->unionNumber = joined.number;
        for (const ClubMember& member : club->members)
            _clubs.state.PushList(member.who.userNo);
        return Reply{};
    });
    // The club's master takes back every application of the club.
    world.switches.Add("union-withdraw CLUB", [this](const QStringList& words) {
        const int32_t club = words.value(0).toInt();
        size_t withdrawn = 0;
        for (Union& one : _clubs.state.unions)
            withdrawn += std::erase(one.applicants, club);
        return withdrawn > 0 ? Reply{} : Failure("the club has not applied");
    });
    // As the club's master would apply from the club's home; without a union, to the newest one.
    world.switches.Add("union-apply CLUB [UNION]", [this](const QStringList& words) {
        Club* club = _clubs.state.Find(words.value(0).toInt());
        Union* wanted = words.size() > 1              ? _clubs.state.FindUnionById(words[1])
                        : _clubs.state.unions.empty() ? nullptr
                                                      : &_clubs.state.unions.back();
        if (!club || !wanted)
            return Failure("no such club or union");
        if (club->unionNumber != 0 || std::ranges::find(wanted->applicants, club->number) != wanted->applicants.end())
            return Failure(club->name + " is in a union or has applied already");
        wanted->applicants.push_back(club->number);
        return Reply{};
    });
}

QJsonObject UnionEarnings::List(Account& account, const QJsonObject& form) const {
    Club* club = _clubs.state.Find(form["club"].toString().toInt());
    const ClubMember* member = club ? club->Member(account.userNo) : nullptr;
    const Union* joined = club ? _clubs.state.FindUnion(club->unionNumber) : nullptr;
    if (!joined || !member || (member->role != Role::Master && member->role != Role::Manager))
        return {{"result", kRefused}};

    // Weeks begin on Monday, in UTC.
    const QDateTime now = _world.scheduler.WallTime().toUTC();
    const QDateTime thisWeek(now.date().addDays(1 - now.date().dayOfWeek()), QTime(0, 0), Qt::UTC);
    const QDateTime lastWeek = thisWeek.addDays(-7);
    const QDateTime always = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    const QDateTime ever = now.addYears(1);
    const auto earned = [this](int32_t clubNo, const QDateTime& from, const QDateTime& to) {
        std::pair<int64_t, int64_t> sums;
        for (const ClubGame& game : _statistics.GamesOf(clubNo, from, to))
            for (const ClubHand& hand : game.hands) {
                sums.first += hand.rake;
                sums.second += hand.insurance;
            }
        return sums;
    };

    QJsonArray rows;
    for (int32_t number : joined->clubs) {
        const Club* one = _clubs.state.Find(number);
        if (!one)
            continue;
        const auto history = earned(number, always, ever);
        const auto last = earned(number, lastWeek, thisWeek);
        const auto current = earned(number, thisWeek, ever);
        // What the club's tables took before the sandbox started counts as its history.
        rows.append(QJsonObject{{"nm", one->name},
                                {"id", one->id},
                                {"img", one->image1},
                                {"history_earnings", qint64(one->rakeCollected + history.first)},
                                {"history_ins_earnings", qint64(history.second)},
                                {"thisweek_earnings", qint64(current.first)},
                                {"thisweek_ins_earnings", qint64(current.second)},
                                {"lastweek_earnings", qint64(last.first)},
                                {"lastweek_ins_earnings", qint64(last.second)}});
    }
    return {{"list", rows}};
}

} // namespace sandbox
