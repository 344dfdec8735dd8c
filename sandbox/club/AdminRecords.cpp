// The club web service's trade records: every send-out, claim-back and rakeback payment of a club, listed by period,
// kind and nickname, and the single movements of one record. Hosts see every movement, an agent those he made or
// was paid, a member those that reached him.

#include "sandbox/club/Clubs.h"
#include "sandbox/web/WebServer.h"

#include <QJsonArray>

namespace sandbox {
namespace {

// The text is read as local time and then relabelled as UTC: setTimeSpec keeps the digits and does
// not convert them. Unreadable text gives an invalid time, which the caller must test for.
QDateTime WebDate(const QJsonObject& form, const char* key) {
    QDateTime time = QDateTime::fromString(form[key].toString(), "yyyy-MM-dd HH:mm:ss");
    time.setTimeSpec(Qt::UTC);
    return time;
}

QString DateText(int64_t unixSeconds) {
    return QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss");
}

// What one request asks for, once its sender is known to be a member. The pointers lead into the
// club state and are meant for the length of that request only. A kind of 0 means every kind, and
// an empty search selects the listing by record.
struct Asked {
    const Club* club = nullptr;
    const ClubMember* me = nullptr;
    int32_t kind = 0;
    QDateTime from, to;
    QString search;
};

// A movement seen by the asker: the whole record, or for a member only his own part of it.
std::vector<const ClubTrade::Entry*> Seen(const Asked& asked, const ClubTrade& trade) {
    std::vector<const ClubTrade::Entry*> seen;
    // Hosts see every entry, and so does whoever made the trade. Anyone else gets only the entries
    // paid to him, which may be none. The pointers returned lead into the trade itself.
    const Role role = asked.me->role;
    const bool whole = role == Role::Master || role == Role::Manager || trade.by == asked.me->who.userNo;
    for (const ClubTrade::Entry& entry : trade.entries)
        if (whole || entry.userNo == asked.me->who.userNo)
            seen.push_back(&entry);
    return seen;
}

// The start belongs to the period and the end does not, so a trade at the instant where two
// periods meet is counted in one of them only.
bool InPeriod(const Asked& asked, const ClubTrade& trade) {
    const QDateTime time = QDateTime::fromSecsSinceEpoch(trade.time, Qt::UTC);
    return (asked.kind == 0 || trade.kind == asked.kind) && time >= asked.from && time < asked.to;
}

// The member a searched row stands for: his place in the club, from 1.
const ClubMember* MemberNumbered(const Club& club, int32_t number) {
    // The number comes from the client, so it is checked against the member list before it is used
    // as an index.
    return number >= 1 && number <= int32_t(club.members.size()) ? &club.members[number - 1] : nullptr;
}

} // namespace

void Clubs::InstallRecords() {
    WebServer* web = _world.Find<WebServer>();
    if (!web)
        return;
    // Any member may ask; Seen then decides how much he is shown. The handlers below copy this
    // function, since they run long after InstallRecords has returned. An unknown club, an
    // outsider and an unreadable date all end in the same result of 1.
    const auto read = [this](Account& account, const QJsonObject& form) -> std::optional<Asked> {
        const Club* club = state.Find(form["club"].toString().toInt());
        const ClubMember* me = club ? club->Member(account.userNo) : nullptr;
        const QDateTime from = WebDate(form, "searchdt_from");
        const QDateTime to = WebDate(form, "searchdt_to");
        if (!me || !from.isValid() || !to.isValid())
            return std::nullopt;
        return Asked{club, me, form["orderfield"].toString().toInt(), from, to, form["search"].toString().trimmed()};
    };

    web->OnForm("club", 1001, [read](Account& account, const QJsonObject& form) {
        const std::optional<Asked> asked = read(account, form);
        if (!asked)
            return QJsonObject{{"result", 1}};
        const bool ascending = form["ordertype"].toString().toInt() == 1;
        // The time is kept beside the JSON as a number, because the JSON holds it only as text and
        // the rows are sorted by it.
        struct Row {
            int64_t time;
            QJsonObject json;
        };
        std::vector<Row> rows;
        if (asked->search.isEmpty()) {
            for (const ClubTrade& trade : asked->club->trades) {
                const auto seen = Seen(*asked, trade);
                if (!InPeriod(*asked, trade) || seen.empty())
                    continue;
                // Count and total cover just the entries the asker may see. For a record of 500 to
                // one member and 300 to another, a host reads 2 and 800, while the first member
                // reads 1 and 500.
                int64_t total = 0;
                for (const ClubTrade::Entry* entry : seen)
                    total += entry->amount;
                rows.push_back({trade.time,
                                {{"no", QString::number(trade.number)},
                                 {"c", int(trade.kind)},
                                 {"cnt", int(seen.size())},
                                 {"tot", QString::number(total)},
                                 {"dt", DateText(trade.time)},
                                 {"nick", trade.byNickname},
                                 {"t", trade.isAgent ? 1 : 0}}});
            }
        } else {
            // One row for each member whose nickname holds the search, with all his movements of the period.
            for (int32_t place = 1; const ClubMember& member : asked->club->members) {
                // The place advances before the nickname is tested, so skipped members count as
                // well. It is sent as "no" and comes back in the detail request, where
                // MemberNumbered turns it into a member; it fits only while the order of the
                // members is unchanged.
                const int32_t number = place++;
                if (!member.who.nickname.contains(asked->search, Qt::CaseInsensitive))
                    continue;
                int count = 0;
                // The row is dated by the member's latest movement in the period. The 0 it starts
                // from is not shown, since members without a movement get no row.
                int64_t total = 0, latest = 0;
                for (const ClubTrade& trade : asked->club->trades)
                    if (InPeriod(*asked, trade))
                        for (const ClubTrade::Entry* entry : Seen(*asked, trade))
                            if (entry->userNo == member.who.userNo) {
                                ++count;
                                total += entry->amount;
                                latest = std::max(latest, trade.time);
                            }
                if (count > 0)
                    rows.push_back({latest,
                                    {{"no", QString::number(number)},
                                     {"c", asked->kind},
                                     {"cnt", count},
                                     {"tot", QString::number(total)},
                                     {"dt", DateText(latest)},
                                     {"nick", member.who.nickname},
                                     {"t", member.role == Role::Agent ? 1 : 0}}});
            }
        }
        // Rows of equal time keep the order in which they were added, in either direction, so that
        // successive page requests cut the same list.
        std::ranges::stable_sort(
            rows, [ascending](const Row& a, const Row& b) { return ascending ? a.time < b.time : a.time > b.time; });
        const int pageRows = std::clamp(form["page_rows"].toString().toInt(), 1, 100);
        const int page = std::max(1, form["page"].toString().toInt());
        QJsonArray list;
        // With 20 rows a page, page 3 covers indexes 40 to 59. A page past the end gives an empty
        // list, not an error.
        for (int index = (page - 1) * pageRows; index < std::min<int>(rows.size(), page * pageRows); ++index)
            list.append(rows[index].json);
        return QJsonObject{{"list", list}};
    });

    web->OnForm("club", 1002, [read](Account& account, const QJsonObject& form) {
        const std::optional<Asked> asked = read(account, form);
        if (!asked)
            return QJsonObject{{"result", 1}};
        // The number means a trade when the search is empty and a member's place otherwise,
        // matching the "no" that the listing gave out in each case. The search text only selects
        // the branch here and is not compared with nicknames again.
        const int32_t number = form["no"].toString().toInt();
        QJsonArray list;
        // The period does not narrow this branch, although read still demands two valid dates.
        // Seen still applies, so a record that the asker may not view yields an empty list.
        if (asked->search.isEmpty()) {
            // The members of one record.
            for (const ClubTrade& trade : asked->club->trades)
                if (trade.number == number)
                    for (const ClubTrade::Entry* entry : Seen(*asked, trade))
                        list.append(QJsonObject{
                            {"c", int(trade.kind)}, {"acc", QString::number(entry->amount)}, {"txt", entry->nickname}});
        } else if (const ClubMember* member = MemberNumbered(*asked->club, number)) {
            // One member's movements, by date.
            for (const ClubTrade& trade : asked->club->trades)
                if (InPeriod(*asked, trade))
                    for (const ClubTrade::Entry* entry : Seen(*asked, trade))
                        if (entry->userNo == member->who.userNo)
                            list.append(QJsonObject{{"c", int(trade.kind)},
                                                    {"acc", QString::number(entry->amount)},
                                                    {"txt", DateText(trade.time)}});
        }
        return QJsonObject{{"list", list}};
    });
}

} // namespace sandbox
