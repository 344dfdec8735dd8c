/*
 * Answers the numbered "conf" operations: start-up data, table versions, lists from web.json, the
 * maintenance notice and some links. Most answers are built once in the constructor and then
 * repeated, while operations 1 and 9 read the maintenance and version state on each request. Two
 * switches change that state, and a maintenance change other than "off" is also sent to the
 * clients that are logged in.
 */
#include "sandbox/web/Configuration.h"

#include "protocol/lobby/LoginMessages.h"

namespace sandbox {
namespace {

constexpr int kMaintenanceSeconds = 2 * 3600;
// A client keeps its tables until their version rises: raise this whenever a list of web.json changes.
constexpr int kTableVersion = 1;

// The last maintenance, which is over: early in the morning a week ago.
QDateTime LastMaintenance(const QDateTime& now) {
    // Even at midnight UTC this lies more than six days back, so the two-hour window is over at
    // any time of day.
    return QDateTime(now.toUTC().date().addDays(-7), QTime(6, 0), Qt::UTC);
}

} // namespace

Configuration::Configuration(World& world, WebServer& web, uint16_t loginPort)
    : _world(world), _loginPort(loginPort), _maintenanceStart(LastMaintenance(world.scheduler.WallTime())) {
    // `make` runs on each request, so one that reads members shows their present state. `result` 0
    // is added to each answer here.
    const auto on = [&](int operation, std::function<QJsonObject()> make) {
        web.On(QString("conf/%1").arg(operation), [make](const WebRequest&) {
            QJsonObject answer = make();
            answer.insert("result", 0);
            return WebResponse::Json(answer);
        });
    };
    const auto always = [&](int operation, const QJsonObject& answer) { on(operation, [answer] { return answer; }); };

    const QJsonObject fixture = world.Fixture("web.json");
    QJsonObject versions;
    for (const char* table : {"shopj", "shopg", "shopr", "banner", "bubble", "multilang"})
        versions.insert(table, kTableVersion);
    // The reward shop (5) is the shop's own: its items sell out.
    const std::map<int, const char*> lists{
        {3, "jewelShop"}, {4, "goldShop"}, {6, "dailyBonus"}, {8, "banners"}, {11, "bubbles"}};

    on(1, [this] { return StartUp(); });
    always(2, versions);
    for (const auto& [operation, list] : lists)
        always(operation, {{"list", fixture[list]}});
    always(7, {}); // a contact message
    // The notice comes in the language that the device asks for, or else in English.
    web.On("conf/9", [this, texts = fixture["maintenanceText"].toObject()](const WebRequest& request) {
        const QString text = texts[request.fields["lang"].toString()].toString(texts["1"].toString());
        QJsonObject answer = Window();
        // The window is given either way; the text is left empty while _whiteListed is set, as it
        // is at the start and after "off" or "listed".
        answer.insert("txt", _whiteListed ? "" : text);
        answer.insert("result", 0);
        return WebResponse::Json(answer);
    });
    // The address is fixed at this point, which works because WebServer binds its port in its own
    // constructor.
    always(10, {{"url", web.BaseUrl().toString() + "/site/Download"}});
    always(12, {{"filenm", fixture["languageFile"]}});

    world.switches.Add("maintenance on|off|listed|MINUTES",
                       [this](const QStringList& words) { return SetMaintenance(words[0]); });
    world.switches.Add("version force|recommend|review VERSION",
                       [this](const QStringList& words) { return SetVersion(words[0], words[1]); });
}

QJsonObject Configuration::Window() const {
    const QString format = "yyyy-MM-dd HH:mm:ss";
    // The end is derived and not stored: a start at 06:00:00 gives an end at 08:00:00, and moving
    // the start moves both.
    return {{"down_start", _maintenanceStart.toString(format)},
            {"down_end", _maintenanceStart.addSecs(kMaintenanceSeconds).toString(format)}};
}

QJsonObject Configuration::StartUp() const {
    QJsonObject answer = Window();
    answer.insert("down_no", _maintenanceNo);
    answer.insert("dailybonus", kTableVersion);
    // `at` finds its keys, since the header sets all three and SetVersion refuses other names.
    answer.insert("v_force", _versions.at("force"));
    answer.insert("v_recommand", _versions.at("recommend"));
    answer.insert("v_check", _versions.at("review"));
    answer.insert("ls_ip", "127.0.0.1");
    answer.insert("ls_port", QString::number(_loginPort));
    return answer;
}

Reply Configuration::SetMaintenance(const QString& when) {
    const QDateTime now = _world.scheduler.WallTime();
    // "on" and "listed" put the start a minute back, so the window is open at once. With MINUTES
    // 10 it lies 630 seconds ahead. An unknown word returns before any state has changed.
    if (when == "off")
        _maintenanceStart = LastMaintenance(now);
    else if (when == "on" || when == "listed")
        _maintenanceStart = now.addSecs(-60);
    else if (const auto minutes = ToCount(when))
        _maintenanceStart = now.addSecs(*minutes * 60 + 30); // so that the client, which rounds down, shows MINUTES
    else
        return Failure("no maintenance " + when);

    _whiteListed = when == "listed" || when == "off";
    if (when != "off") {
        // StartUp gives this same number as `down_no`. It rises with each notice and stays as it
        // is on "off".
        const P_Maintenance_INFO notice{.maintenance_no = ++_maintenanceNo};
        for (Link* link : _world.LoggedInLinks())
            link->Send(notice);
    }
    return {};
}

Reply Configuration::SetVersion(const QString& gate, const QString& version) {
    if (!_versions.contains(gate))
        return Failure("no version gate " + gate);
    _versions[gate] = version;
    return {};
}

} // namespace sandbox
