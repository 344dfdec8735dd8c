/*
 * Keeps each club's notices in the shared club state and answers for them from three sides: web
 * forms, a login server request and a switch. Write and AddNotices append to the club's list, and
 * List, Read and Delete show one player his part of it. What a player sees follows from his role
 * and from the sets of user numbers kept in the notice itself, so reading or deleting changes
 * those sets and leaves the notice in place for others.
 */
#include "sandbox/club/Notices.h"

#include "sandbox/core/Switches.h"

namespace sandbox {
namespace {

using enum _e_lcs_err_t;

constexpr int kNoSuchNotice = 1;
constexpr int kNotAMember = 2;
constexpr int kLongestTitle = 20;
constexpr int kLongestBody = 256;

QString DateText(int64_t unixSeconds) {
    return QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss");
}

// The form's numbers arrive as text; a missing field or one that is no number gives 0.
int32_t Number(const QJsonObject& form, const char* field) {
    return form[field].toString().toInt();
}

// Deleting is personal: the user number goes into `deletedBy`, and the notice stays on the board
// for the rest of its audience. The role is looked up at each call, so a member whose role changes
// sees the notices of his new role at once.
bool IsFor(const ClubNotice& notice, const ClubMember& member) {
    return notice.audience.contains(member.role) && !notice.deletedBy.contains(member.who.userNo);
}

} // namespace

// The form handlers and the switch keep a pointer to this board, so it must stay where it is for
// as long as they can be called.
ClubNoticeBoard::ClubNoticeBoard(World& world, WebServer& web, ClubState& state, WebServer::FormHandler inboxNotices)
    : _world(world), _state(state), _inboxNotices(std::move(inboxNotices)) {
    web.OnForm("club", 11, std::bind_front(&ClubNoticeBoard::List, this));
    web.OnForm("club", 12, std::bind_front(&ClubNoticeBoard::Read, this));
    web.OnForm("club", 13, std::bind_front(&ClubNoticeBoard::Delete, this));
    world.router.On(this, &ClubNoticeBoard::Write);
    world.switches.Add("club-notices CLUB COUNT", std::bind_front(&ClubNoticeBoard::AddNotices, this));
}

// Newest first, the player's own view of the board: what his role may read and he has not deleted.
QJsonObject ClubNoticeBoard::List(Account& account, const QJsonObject& form) {
    Club* club = _state.Find(Number(form, "club"));
    const ClubMember* me = club ? club->Member(account.userNo) : nullptr;
    if (!me)
        return {{"result", kNotAMember}};
    // At least one row and page one, so that a missing or negative field can't give a negative
    // index below.
    const int rows = std::max(1, Number(form, "page_rows"));
    const int page = std::max(1, Number(form, "page"));
    // Filtering comes before paging, so hidden notices leave no gaps in a page. The pointers stay
    // valid because nothing is added to the board meanwhile.
    std::vector<const ClubNotice*> shown;
    for (auto notice = club->notices.rbegin(); notice != club->notices.rend(); ++notice)
        if (IsFor(*notice, *me))
            shown.push_back(&*notice);
    QJsonArray list;
    // With 10 rows, page 2 covers indexes 10 to 19; if 14 notices are shown it stops after index
    // 13, and page 3 is empty.
    for (int index = (page - 1) * rows; index < std::min<int>(page * rows, int(shown.size())); ++index) {
        const ClubNotice& notice = *shown[index];
        list.append(QJsonObject{{"num", notice.number},
                                {"nick", notice.from},
                                {"new", notice.readBy.contains(account.userNo) ? 0 : 1},
                                {"c", notice.type},
                                {"t", notice.title},
                                {"dt", DateText(notice.time)}});
    }
    return {{"list", list}};
}

QJsonObject ClubNoticeBoard::Read(Account& account, const QJsonObject& form) {
    // Without a club in the form there is no board to search, so the request goes to the inbox's
    // reader if one was given.
    if (!form.contains("club") && _inboxNotices)
        return _inboxNotices(account, form);
    Club* club = _state.Find(Number(form, "club"));
    const ClubMember* me = club ? club->Member(account.userNo) : nullptr;
    if (!me)
        return {{"result", kNotAMember}};
    const auto notice = std::ranges::find(club->notices, Number(form, "num"), &ClubNotice::number);
    // A notice that is hidden from the player gets the same answer as one that doesn't exist.
    if (notice == club->notices.end() || !IsFor(*notice, *me))
        return {{"result", kNoSuchNotice}};
    // From here on List reports the notice as not new, and Delete with number 0 includes it.
    notice->readBy.insert(account.userNo);
    return {{"c", notice->type}, {"nick", notice->from}, {"s1", notice->s1}, {"s2", notice->s2},
            {"s3", notice->s3},  {"t", notice->title},   {"b", notice->body}};
}

// A number deletes that notice for the player, 0 every notice that he has read.
QJsonObject ClubNoticeBoard::Delete(Account& account, const QJsonObject& form) {
    Club* club = _state.Find(Number(form, "club"));
    const ClubMember* me = club ? club->Member(account.userNo) : nullptr;
    if (!me)
        return {{"result", kNotAMember}};
    const int32_t number = Number(form, "num");
    // Deleting all read notices succeeds even when there are none, while a single number has to be
    // found.
    bool found = number == 0;
    for (ClubNotice& notice : club->notices) {
        const bool chosen = number == 0 ? notice.readBy.contains(account.userNo) : notice.number == number;
        // IsFor also skips what the player has already deleted, so deleting the same number twice
        // answers `kNoSuchNotice`.
        if (chosen && IsFor(notice, *me)) {
            notice.deletedBy.insert(account.userNo);
            found = true;
        }
    }
    return found ? QJsonObject() : QJsonObject{{"result", kNoSuchNotice}};
}

// Only hosts write, within the lengths that the form shows; the master always reads what is written.
void ClubNoticeBoard::Write(Link& link, const P_Club_Admin_Notifi_REQ& request) {
    Club* club = _state.Find(request.club_no);
    const ClubMember* me = club ? club->Member(link.account->userNo) : nullptr;
    P_Club_Admin_Notifi_RES answer{.club_no = request.club_no};
    const QString title = request.title, body = request.body;
    // An unknown club also ends here, since `me` is then null.
    if (!me || (me->role != Role::Master && me->role != Role::Manager))
        answer.errCd = club_not_master;
    else if (title.isEmpty() || body.isEmpty() || title.size() > kLongestTitle || body.size() > kLongestBody)
        answer.errCd = common_unknown;
    // A notice number is used up only once the request has passed, and the numbers come from one
    // counter shared by the clubs.
    if (IsSuccess(answer.errCd)) {
        // The writer counts as having read his own notice. A manager who doesn't choose the
        // managers as audience won't see it on his own board.
        ClubNotice notice{.number = _state.nextNotice++,
                          .title = title,
                          .body = body,
                          .from = me->who.nickname,
                          .time = _world.scheduler.UnixSeconds(),
                          .readBy = {me->who.userNo},
                          .audience = {Role::Master}};
        if (request.club_member)
            notice.audience.insert(Role::Member);
        if (request.club_manager)
            notice.audience.insert(Role::Manager);
        if (request.club_agent)
            notice.audience.insert(Role::Agent);
        // New notices go to the end, which is what lets List show the newest first by walking
        // backwards.
        club->notices.push_back(std::move(notice));
    }
    link.Send(answer);
}

// Hosts' notices, numbered in their titles, an hour apart up to now.
Reply ClubNoticeBoard::AddNotices(const QStringList& words) {
    Club* club = _state.Find(words.value(0).toInt());
    const int count = words.value(1).toInt();
    if (!club || count <= 0)
        return Failure("no such club, or no count");
    const ClubMember* master = club->Master();
    const int64_t now = _world.scheduler.UnixSeconds();
    // Oldest first, to keep the board's order: with a count of 3 the times are two hours ago, one
    // hour ago and now.
    for (int index = 1; index <= count; ++index)
        club->notices.push_back({.number = _state.nextNotice++,
                                 .title = QString("Notice %1").arg(index),
                                 .body = QString("The text of notice %1.").arg(index),
                                 .from = master ? master->who.nickname : QString(),
                                 .time = now - int64_t(count - index) * 3600});
    return Reply{};
}

} // namespace sandbox
