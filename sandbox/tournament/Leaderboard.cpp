/*
 * Answers a web form with a board built afresh on each request: personas fill the ranks and the
 * asking player takes a fixed one. Only the period is stored, as minutes from the clock read in
 * the constructor, so the switch that moves it changes nothing but the two times in later answers.
 */
#include "sandbox/tournament/Leaderboard.h"

#include "sandbox/web/WebServer.h"

namespace sandbox {
namespace {

constexpr int kBoardSize = 30;
constexpr int kOwnRank = 12;

// Prizes of the first places, as kind and value; the rest win nothing.
const std::pair<int, const char*> kPrizes[] = {{11, "5000000"}, {15, "1500"},  {13, "Sunday Main Event Seat"},
                                               {0, "250000"},   {16, "12345"}, {16, "12300"},
                                               {2, ""}};

QString UtcText(int64_t seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss");
}

} // namespace

Leaderboard::Leaderboard(World& world, WebServer& web) : _world(world) {
    _startSeconds = world.scheduler.UnixSeconds();
    web.OnForm("event", 1, [this](Account& viewer, const QJsonObject& form) { return Board(viewer, form); });
    world.switches.Add("leaderboard FROM-MINUTES TO-MINUTES", std::bind_front(&Leaderboard::SetPeriod, this));
}

QJsonObject Leaderboard::Board(const Account& viewer, const QJsonObject&) const {
    const auto& cast = _world.tables.personas;
    const auto entry = [&](int rank, const Persona& who) {
        const auto prize = rank <= int(std::size(kPrizes)) ? kPrizes[rank - 1] : std::pair<int, const char*>{-1, ""};
        // Points fall by 25 a rank: 750 for rank 1, 475 for rank 12, 25 for rank 30.
        return QJsonObject{{"r", rank},         {"n", who.nickname},
                           {"cc", who.country}, {"p", QString::number((kBoardSize + 1 - rank) * 25)},
                           {"c", prize.first},  {"v", prize.second}};
    };
    QJsonArray list;
    // The viewer's rank does not advance next, so rank 13 takes the persona at index 11. A cast of
    // fewer than 29 repeats from its first; an empty one gives every rank to the viewer, which
    // also avoids a modulo by zero.
    for (int rank = 1, next = 0; rank <= kBoardSize; ++rank)
        list.append(rank == kOwnRank || cast.empty() ? entry(rank, viewer) : entry(rank, cast[next++ % cast.size()]));
    QJsonObject answer = entry(kOwnRank, viewer);
    answer.insert("start", UtcText(_startSeconds + _fromMinutes * 60));
    answer.insert("end", UtcText(_startSeconds + _toMinutes * 60));
    answer.insert("list", list);
    return answer;
}

Reply Leaderboard::SetPeriod(const QStringList& words) {
    bool fromIsNumber = false, toIsNumber = false;
    const int from = words[0].toInt(&fromIsNumber);
    const int to = words[1].toInt(&toIsNumber);
    if (!fromIsNumber || !toIsNumber || to <= from)
        return Failure("the period needs two minutes, the end after the start");
    // Stored only after both numbers pass, so a refused command leaves the old period whole.
    _fromMinutes = from;
    _toMinutes = to;
    return {};
}

} // namespace sandbox
