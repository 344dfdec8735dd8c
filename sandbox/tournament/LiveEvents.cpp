/*
 * Serves live events from a JSON fixture loaded once at construction. Messages on the link carry
 * the schedule, the groups and the tag feed, while web forms carry a group's events and a single
 * event's page. Times in the fixture are offsets from the clock read in the constructor, so the
 * same data always lies around the present run. The rake race comes from the world's state instead
 * and joins the schedule whenever one is built.
 */
#include "sandbox/tournament/LiveEvents.h"

#include "protocol/lobby/AccountMessages.h"
#include "sandbox/login/TournamentLobby.h"
#include "sandbox/web/WebServer.h"

namespace sandbox {
namespace {

constexpr int kRakeRaceSchedule = 3; // the schedule's kind of entry for a rake race
// The web's language numbers, and the endings of the pictures drawn for them.
constexpr int kEnglish = 1;
constexpr int kKorean = 4;
// Indexed by the language number itself: the empty item at 0 keeps 1 at "en" and 4 at "ko", so the
// order must not change.
const QStringList kPictureLanguages{{}, "en", "tc", "sc", "ko"};

} // namespace

LiveEvents::LiveEvents(World& world, WebServer& web, Feeds& feeds, TournamentLobby& lobby)
    : _world(world), _feeds(feeds), _lobby(lobby), _fixture(world.Fixture("live_events.json")) {
    _startSeconds = world.scheduler.UnixSeconds();
    world.router.On<Link, P_Live_Event_REQ>([this](Link& link, const P_Live_Event_REQ&) { link.Send(Schedule()); });
    world.switches.Add("rakerace running|ended|later|off", std::bind_front(&LiveEvents::SetRakeRace, this));
    world.router.On(this, &LiveEvents::SendGroups);
    world.router.On(this, &LiveEvents::StartTags);
    feeds.EndOn<P_MTT_Tour_Tag_Change_Info, P_MTT_Tour_Tag_Start_End_REQ, P_MTT_Tour_Tag_Start_End_RES>();
    web.OnForm("event", 3, [this](Account&, const QJsonObject& form) { return Events(form); });
    web.OnForm("event", 4, [this](Account&, const QJsonObject& form) { return Page(form); });
}

// The fixture's events, and the rake race at the public tables unless it is off; the race's board tells its period.
P_Live_Event_RES LiveEvents::Schedule() const {
    P_Live_Event_RES answer;
    // The offsets are minutes and the message wants seconds: a fromMinutes of -90 starts the event
    // 5400 seconds before the sandbox did. A missing offset reads as 0, the start itself.
    for (const QJsonValue entry : _fixture["schedule"].toArray())
        answer.list.push_back({.type = entry["type"].toInt(),
                               .type_value = entry["value"].toInt(),
                               .start_time = _startSeconds + entry["fromMinutes"].toInt() * 60,
                               .end_time = _startSeconds + entry["toMinutes"].toInt() * 60});
    // Every setting but "off" lists the race, an ended or a later one too; the period taken from
    // the world is what tells them apart.
    if (_world.rakeRace != "off") {
        const World::Period race = _world.RakeRacePeriod();
        answer.list.push_back({.type = kRakeRaceSchedule,
                               .type_value = kRakeRaceEvent,
                               .start_time = race.start.toSecsSinceEpoch(),
                               .end_time = race.end.toSecsSinceEpoch()});
    }
    return answer;
}

// Whoever is logged in is told at once.
Reply LiveEvents::SetRakeRace(const QStringList& words) {
    // Set before Schedule runs, because Schedule reads this field to decide whether the race is
    // listed. The answer is then built once and the same one goes to every link.
    _world.rakeRace = words[0];
    const P_Live_Event_RES schedule = Schedule();
    for (Link* link : _world.LoggedInLinks())
        link->Send(schedule);
    return {};
}

void LiveEvents::SendGroups(Link& link, const P_Live_Event_Info_REQ&) {
    P_Live_Event_Info_RES answer;
    for (const QJsonValue entry : _fixture["groups"].toArray()) {
        // One picture name serves all four languages here, unlike Events, which adds an ending for
        // each language.
        const QString image = entry["image"].toString();
        answer.list.push_back({.group_no = entry["no"].toInt(),
                               .event_name = entry["name"].toString(),
                               .english_img_file_name = image,
                               .traditional_chineseimg_file_name = image,
                               .simplified_chineseimg_file_name = image,
                               .koreanimg_file_name = image});
    }
    link.Send(answer);
}

// An event's days lie around the sandbox's start, and read as each language writes a date.
QString LiveEvents::Period(const QJsonObject& event, int language) const {
    // Days are counted from the UTC date, so the text does not depend on the machine's time zone.
    // With a start on March 30, a fromDays of 3 gives April 2: "Apr 2" in English, and the numbers
    // 4 and 2 with the month and day signs of Korean or, for any other language, Chinese.
    const QDate start = QDateTime::fromSecsSinceEpoch(_startSeconds).toUTC().date();
    const auto day = [&](const char* key) {
        const QDate date = start.addDays(event[key].toInt());
        return language == kEnglish  ? QLocale(QLocale::English).toString(date, "MMM d")
               : language == kKorean ? QString("%1월 %2일").arg(date.month()).arg(date.day())
                                     : QString("%1月%2日").arg(date.month()).arg(date.day());
    };
    return day("fromDays") + " - " + day("toDays");
}

QJsonObject LiveEvents::Events(const QJsonObject& form) const {
    QJsonArray list;
    // The group number stays text because it is a key in the fixture. An unknown group reads as an
    // undefined value, whose array is empty, so the answer is an empty list and not an error.
    for (const QJsonValue entry : _fixture["events"][form["groupno"].toString()].toArray()) {
        QJsonArray langs;
        // Each language of the event gets its own period text and picture: image "cup" in language
        // 4 becomes "cup_ko.jpg". A number beyond the list of endings yields an empty ending,
        // "cup_.jpg", not a failed index.
        for (const QJsonValue language : entry["languages"].toArray())
            langs.append(QJsonObject{
                {"lang", language},
                {"period", Period(entry.toObject(), language.toInt())},
                {"img0",
                 QString("%1_%2.jpg").arg(entry["image"].toString(), kPictureLanguages.value(language.toInt()))}});
        list.append(
            QJsonObject{{"no", entry["no"]}, {"state", entry["state"]}, {"tags", entry["tags"]}, {"langs", langs}});
    }
    return {{"list", list}};
}

// Looks through all groups, since a page request names the event without its group; the first
// match wins. The result points to one static object that the next successful search overwrites,
// so a caller has to be done with it by then, as Page is.
const QJsonObject* LiveEvents::EventNumbered(int number) const {
    static QJsonObject found;
    const QJsonObject groups = _fixture["events"].toObject();
    for (const QJsonValue group : groups)
        for (const QJsonValue entry : group.toArray())
            if (entry["no"].toInt() == number) {
                found = entry.toObject();
                return &found;
            }
    return nullptr;
}

QJsonObject LiveEvents::Page(const QJsonObject& form) const {
    const QJsonObject* event = EventNumbered(form["no"].toString().toInt());
    if (!event)
        return {{"result", 1}};
    const QJsonObject page = (*event)["page"].toObject();
    const QJsonObject texts = page["text"].toObject();
    // A language without a text of its own falls back to key "1", the English one.
    const QJsonValue text = texts.contains(form["lang"].toString()) ? texts[form["lang"].toString()] : texts["1"];
    return {{"img1", page["image"]}, {"con", text}};
}

void LiveEvents::StartTags(Link& link, const P_MTT_Tour_Tag_Start_REQ& request) {
    link.Send(P_MTT_Tour_Tag_Start_RES());
    const QJsonObject tags = _fixture["tags"].toObject();
    // The function runs after this handler has returned, so it holds copies of the request and the
    // tags. The rows are looked up in the lobby on every run and therefore show its current state.
    _feeds.Start(link, [this, request, tags] {
        std::vector<_s_list_info> rows;
        for (const int32_t tag : request.tag_list)
            for (const QJsonValue number : tags[QString::number(tag)].toArray())
                if (const std::optional<_s_list_info> row = _lobby.Row(number.toInt()))
                    rows.push_back(*row);
        P_MTT_Tour_Tag_Change_Info push;
        FillWindow(push, push.datas, request.s_idx, request.e_idx, rows);
        return push;
    });
}

} // namespace sandbox
