#include "tools/drive/Driver.h"

#include "app/Client.h"
#include "boot/AccountManager.h"
#include "desktop/DesktopEdition.h"
#include "desktop/lobby/LobbyRelay.h"
#include "desktop/relay/RelayHandlers.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Probe.h"
#include "engine/services/Desktop.h"
#include "engine/services/Http.h"
#include "engine/services/KeyStore.h"
#include "engine/services/Paths.h"
#include "engine/services/Settings.h"
#include "engine/services/TopWindow.h"
#include "sandbox/Sandbox.h"
#include "tools/drive/Tables.h"
#include "tools/drive/XWindows.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A fixed evening, so that every run of a journey sees the same dates.
const QDateTime JourneyStart(QDate(2026, 3, 14), QTime(18, 0), Qt::UTC);
constexpr double ReachSeconds = 30;
constexpr int DragFrames = 10;
// A drag rests before it lets go, so that lists don't fling.
constexpr int RestFrames = 4;
// The window manager grants the front and moves the focus in a moment, also on a busy machine; one that takes longer
// has gone wrong.
constexpr std::chrono::seconds FocusPatience(10);

QStringList logLines;
bool keepLog = true;
QStringList warnings;
QtMessageHandler outerHandler = nullptr;

void Capture(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static const bool echo = qEnvironmentVariableIsSet("VELTRANE_LOG");
    if (keepLog)
        logLines += message;
    // The client's own error lines report faults of its peers, which journeys cause on purpose.
    const bool ownLog = QLatin1String(context.category).startsWith(QLatin1String("veltrane."));
    if (type != QtDebugMsg && type != QtInfoMsg && !ownLog)
        warnings +=
            !message.trimmed().isEmpty()
                ? message
                : QString("an empty warning from %1:%2").arg(context.file ? context.file : "?").arg(context.line);
    if (echo || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(message.trimmed()));
}

// Each of the player's secrets is looked for in the whole log, also in what was written before the client stored it.
QStringList LeakedSecrets() {
    constexpr qsizetype shortestTelling = 8;
    static QHash<QString, qsizetype> linesSearched;

    const AccountManager& account = AccountManager::Instance();
    QStringList secrets{account.sessionTicket, account.sessionKey, account.playfabCID};
    if (const auto* store = dynamic_cast<const MemoryKeyStore*>(&KeyStore::Instance()))
        secrets += store->secrets.values();
    for (const QString& secret : secrets)
        if (secret.size() >= shortestTelling && !linesSearched.contains(secret))
            linesSearched.insert(secret, 0);

    QStringList leaks;
    for (auto [secret, line] : linesSearched.asKeyValueRange())
        for (; line < logLines.size(); ++line)
            if (logLines[line].contains(secret))
                leaks += "a secret is in the log: " + logLines[line];
    return leaks;
}

// One end of a TCP connection on the loopback interface, with the data that it has written (sent or still queued) and
// that its kernel has taken in (read or not).
struct End {
    sockaddr_in local{};
    sockaddr_in peer{};
    uint64_t written = 0;
    uint64_t received = 0;
};

bool Same(const sockaddr_in& a, const sockaddr_in& b) {
    return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

// What it has sent, less what it sent again, and what it has not sent yet: data alone, without the opening and the end.
uint64_t Written(const tcp_info& info, uint64_t notSent) {
    return info.tcpi_bytes_sent - info.tcpi_bytes_retrans + notSent;
}

// This process's ends, from its open sockets.
std::vector<End> OwnEnds() {
    std::vector<End> ends;
    DIR* folder = opendir("/proc/self/fd");
    if (!folder)
        return ends;
    while (const dirent* entry = readdir(folder)) {
        const int fd = std::atoi(entry->d_name);
        End end;
        socklen_t size = sizeof end.local;
        // Anything that is no socket fails at once.
        if (fd <= 2 || getsockname(fd, reinterpret_cast<sockaddr*>(&end.local), &size) != 0 ||
            end.local.sin_family != AF_INET)
            continue;
        int type = 0;
        socklen_t typeSize = sizeof type;
        size = sizeof end.peer;
        if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeSize) != 0 || type != SOCK_STREAM ||
            getpeername(fd, reinterpret_cast<sockaddr*>(&end.peer), &size) != 0)
            continue;
        tcp_info info{};
        socklen_t infoSize = sizeof info;
        int queued = 0;
        if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &infoSize) != 0 || ioctl(fd, SIOCOUTQNSD, &queued) != 0)
            continue;
        end.written = Written(info, uint64_t(std::max(queued, 0)));
        end.received = info.tcpi_bytes_received;
        ends.push_back(end);
    }
    closedir(folder);
    return ends;
}

// The end of a connection on the loopback interface with that address and peer, whichever process holds it, as the
// kernel's socket table shows it; none if it has gone or the table cannot be read. A lookup of one end, unlike a walk
// of the table, costs next to nothing however many connections the machine has.
std::optional<End> LoopbackEnd(int channel, const sockaddr_in& local, const sockaddr_in& peer) {
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } ask{};
    ask.header.nlmsg_len = sizeof ask;
    ask.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    ask.header.nlmsg_flags = NLM_F_REQUEST;
    ask.request.sdiag_family = AF_INET;
    ask.request.sdiag_protocol = IPPROTO_TCP;
    ask.request.idiag_states = ~0u;
    ask.request.idiag_ext = 1 << (INET_DIAG_INFO - 1);
    ask.request.id.idiag_src[0] = local.sin_addr.s_addr;
    ask.request.id.idiag_sport = local.sin_port;
    ask.request.id.idiag_dst[0] = peer.sin_addr.s_addr;
    ask.request.id.idiag_dport = peer.sin_port;
    ask.request.id.idiag_cookie[0] = ask.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (sendto(channel, &ask, sizeof ask, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) < 0)
        return std::nullopt;
    alignas(nlmsghdr) char buffer[4096];
    int size = int(recv(channel, buffer, sizeof buffer, 0));
    const auto* message = reinterpret_cast<nlmsghdr*>(buffer);
    if (size <= 0 || !NLMSG_OK(message, size) || message->nlmsg_type != SOCK_DIAG_BY_FAMILY)
        return std::nullopt;
    const auto* found = static_cast<const inet_diag_msg*>(NLMSG_DATA(message));
    int length = int(message->nlmsg_len - NLMSG_LENGTH(sizeof *found));
    for (auto* attribute = reinterpret_cast<const rtattr*>(found + 1); RTA_OK(attribute, length);
         attribute = RTA_NEXT(attribute, length)) {
        if (attribute->rta_type != INET_DIAG_INFO)
            continue;
        tcp_info info{};
        std::memcpy(&info, RTA_DATA(attribute), std::min<size_t>(sizeof info, RTA_PAYLOAD(attribute)));
        return End{local, peer, Written(info, info.tcpi_notsent_bytes), info.tcpi_bytes_received};
    }
    return std::nullopt;
}

// Whether bytes are on their way, in either direction, on one of this process's TCP connections whose other end is on
// the loopback interface: the sandbox's servers and the client that talks to them, and in the desktop edition the
// table processes at the other end of the relay and of the driver's own connections. A loopback write is readable at
// once only while the kernel delivers it on the writer's turn; on a loaded machine it may hand the delivery to a thread
// of its own, and an event loop that looked quiet has then not heard what is on its way, nor has a table process that
// is told to take its frame.
bool LoopbackBytesUnderWay() {
    const std::vector<End> own = OwnEnds();
    const auto underWay = [](const End& here, const End& there) {
        return there.received < here.written || here.received < there.written;
    };
    std::vector<const End*> elsewhere;
    for (const End& mine : own) {
        const auto there = std::find_if(own.begin(), own.end(), [&](const End& end) {
            return Same(end.local, mine.peer) && Same(end.peer, mine.local);
        });
        if (there != own.end() && underWay(mine, *there))
            return true;
        if (there == own.end() && mine.peer.sin_addr.s_addr == htonl(INADDR_LOOPBACK))
            elsewhere.push_back(&mine);
    }
    if (elsewhere.empty())
        return false;
    // Another process's end is known only to the kernel.
    const int channel = socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (channel < 0)
        return false;
    const bool any = std::any_of(elsewhere.begin(), elsewhere.end(), [&](const End* mine) {
        const std::optional<End> there = LoopbackEnd(channel, mine->peer, mine->local);
        return there && underWay(*mine, *there);
    });
    close(channel);
    return any;
}

// Sleeps for what the frame's work has left of its period.
void KeepToRealTime() {
    static std::chrono::steady_clock::time_point due;
    due = std::max(due + Clock::FramePeriod, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due);
}

void SetPath(QJsonObject& object, const QStringList& path, const QJsonValue& value) {
    if (path.size() == 1) {
        object.insert(path.first(), value);
        return;
    }
    QJsonObject inner = object.value(path.first()).toObject();
    SetPath(inner, path.mid(1), value);
    object.insert(path.first(), inner);
}

} // namespace

Driver::Driver(const Options& options) : _options(options) {
    keepLog = options.keepLog;
    outerHandler = qInstallMessageHandler(Capture);
    KeyStore::Replace(std::make_unique<MemoryKeyStore>());
    Desktop::ReplaceBrowser([this](const QUrl& address) {
        _opened += address.toString();
        return true;
    });
    if (const QString file = qEnvironmentVariable("VELTRANE_SETTINGS"); !file.isEmpty()) {
        if (const auto error = Settings::Load())
            throw Failure(*error);
        _settings = QJsonDocument::fromJson(Paths::ReadFile(file).value_or("")).object();
    }
    if (options.table) {
        // The lobby's settings, and its clock at the moment it started this process.
        _settings = QJsonDocument::fromJson(qgetenv(drive::kSettingsVariable)).object();
        const qint64 now = qEnvironmentVariable(drive::kClockVariable).toLongLong();
        Clock::UseVirtual(now > 0 ? QDateTime::fromMSecsSinceEpoch(now, Qt::UTC) : JourneyStart);
        return;
    }
    if (options.external)
        return;
    Clock::UseVirtual(JourneyStart);
    _sandbox = std::make_unique<sandbox::Sandbox>(sandbox::Options{.seed = options.seed, .startTime = JourneyStart});
    _sandboxMs = Clock::Monotonic().count();
    _settings.insert("base", _sandbox->BaseUrl().toString());
}

Driver::~Driver() {
    _tables.reset();
    Desktop::ReplaceBrowser(nullptr);
    _sandbox.reset();
    qInstallMessageHandler(outerHandler);
}

void Driver::SetSetting(const QString& path, const QJsonValue& value) {
    if (_started)
        throw Failure("the client has already started");
    SetPath(_settings, path.split('.'), value);
}

void Driver::Start() {
    if (std::exchange(_started, true))
        return;
    // Journeys side by side, also of other checkouts, must not meet on the desktop edition's relay port: unless one
    // is set, the lobby listens on whatever port is free when it listens. A port picked ahead could be taken meanwhile.
    if (!_options.table && _settings.value("desktop").toBool())
        desktop::LobbyRelay::ListenOn(_settings.contains("relayPort") ? std::nullopt : std::optional<quint16>(0));
    if (const auto error = Settings::Load(_settings))
        throw Failure(*error);
    Probe::DrawOnDemand();
    if (!qEnvironmentVariableIsEmpty(drive::kDisplayVariable))
        drive::XWindows::WatchFocus();
    RegisterAreas();
    if (_options.table)
        desktop::StartEdition(QCoreApplication::arguments());
    else if (Settings::Get().desktop) {
        // Each table process that the lobby starts is this program, obeying this driver.
        _tables = std::make_unique<drive::Tables>();
        qputenv(drive::kSettingsVariable, QJsonDocument(_settings).toJson(QJsonDocument::Compact));
    }
    if (!_options.bare)
        OpenFirstScene();
    // A table process's first frame is the lobby's next step, so that its clock stays the lobby's.
    if (!_options.table)
        Step();
}

void Driver::Settle() {
    QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance();
    // Two quiet turns, with no loopback bytes of this process on their way to it, mean that none are under way.
    // Web calls run on a thread of Qt's, and are counted instead.
    const QDeadlineTimer patience(20s);
    for (int quietTurns = 0; quietTurns < 2;) {
        if (patience.hasExpired())
            throw Failure(_sandbox && Http::InFlight() > _sandbox->HeldWebRequests()
                              ? QString("%1 web calls went unanswered for 20 s").arg(Http::InFlight())
                              : QString("the client never came to rest in 20 s: its events kept coming"));
        if (events->processEvents(QEventLoop::AllEvents))
            quietTurns = 0;
        else if ((_sandbox && Http::InFlight() > _sandbox->HeldWebRequests()) || (_sandbox && LoopbackBytesUnderWay()))
            QThread::usleep(100);
        else
            ++quietTurns;
    }
}

void Driver::AdvanceSandbox() {
    const int64_t now = Clock::Monotonic().count();
    if (_sandbox) {
        const auto started = std::chrono::steady_clock::now();
        _sandbox->Advance(std::chrono::milliseconds(now - std::exchange(_sandboxMs, now)));
        _sandboxTime += std::chrono::steady_clock::now() - started;
    } else if (!_options.table)
        // A table process keeps to the lobby's driver's clock, whatever that keeps to.
        KeepToRealTime();
}

void Driver::Step() {
    Start();
    if (_stepGate)
        _stepGate();
    Settle();
    if (_tables)
        qputenv(drive::kClockVariable, QByteArray::number(Clock::UtcNow().toMSecsSinceEpoch()));
    // A frame ends where the lobby's did; a table that has fallen behind it (while it started) catches up first.
    if (_leadClockMs > 0) {
        const auto behind = std::chrono::milliseconds(_leadClockMs - Clock::UtcNow().toMSecsSinceEpoch()) -
                            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::FramePeriod);
        if (behind.count() > 0)
            Clock::Advance(behind);
    }
    Application::Step();
    AdvanceSandbox();
    Settle();
    AwaitAskedFront();
    CheckFaults();
    Audit();
    if (_tables)
        _tables->Step();
}

void Driver::SelectWindow(int64_t gcKey) {
    if (gcKey != 0 && !_tables)
        throw Failure("only the desktop edition has table windows");
    if (gcKey != 0)
        Until([&] { return _tables->Has(gcKey); }, QString("the window of table %1").arg(gcKey));
    _window = gcKey;
}

QString Driver::RunIn(int64_t gcKey, const QString& line) {
    if (!_tables)
        throw Failure("only the desktop edition has table windows");
    Start();
    return _tables->Run(gcKey, line, [this] { Step(); });
}

std::vector<int64_t> Driver::TableWindows() const {
    return _tables ? _tables->Keys() : std::vector<int64_t>();
}

void Driver::CheckFaults() {
    QStringList faults = std::exchange(warnings, {}) + LeakedSecrets();
    if (_sandbox) {
        const QStringList all = _sandbox->Faults();
        for (const QString& fault : all.mid(std::exchange(_sandboxFaultsSeen, all.size())))
            faults += "sandbox: " + fault;
    }
    faults.removeIf([&](const QString& fault) {
        return std::ranges::any_of(_allowed,
                                   [&](const QString& pattern) { return Probe::TextMatches(fault, pattern); });
    });
    faults.removeDuplicates();
    if (!faults.isEmpty())
        throw Failure(faults.join('\n'));
}

void Driver::Wait(double seconds) {
    for (const double end = Clock::RealSeconds() + seconds; Clock::RealSeconds() < end;)
        Step();
}

void Driver::Until(const std::function<bool()>& condition, const QString& what, double seconds) {
    Start();
    for (const double end = Clock::RealSeconds() + seconds; !condition(); Step())
        if (Clock::RealSeconds() >= end)
            throw Failure(QString("waited %1 s for %2").arg(seconds).arg(what));
}

Node Driver::Until(const QString& target, double seconds) {
    Until([&] { return Sees(target); }, target, seconds);
    return Probe::Find(target).back();
}

void Driver::Gone(const QString& target, double seconds) {
    Until([&] { return !Sees(target); }, target + " to go", seconds);
}

void Driver::Expect(const QString& target, const QString& text, double seconds) {
    QStringList shown;
    const auto shows = [&] {
        shown.clear();
        for (const Node& node : Probe::Find(target)) {
            const QStringList texts = Probe::TextsOf(node);
            shown += texts;
            if (texts.size() != 1)
                shown += texts.join(' ');
        }
        return std::ranges::any_of(shown, [&](const QString& one) { return Probe::TextMatches(one, text); });
    };
    Start();
    for (const double end = Clock::RealSeconds() + seconds; !shows(); Step())
        if (Clock::RealSeconds() >= end)
            throw Failure(shown.isEmpty() ? target + " is not visible"
                                          : QString("%1 shows \"%2\", not \"%3\"").arg(target, shown.last(), text));
}

bool Driver::Sees(const QString& target) const {
    return !Probe::Find(target).empty();
}

QString Driver::TextOf(const QString& target) {
    return Probe::TextsOf(Until(target, ReachSeconds)).join(' ');
}

QString Driver::VisibleTexts() const {
    QString lines;
    for (const Probe::Text& text : Probe::Texts())
        lines += text.path + '\t' + text.text + '\n';
    return lines;
}

QPointF Driver::Reach(const QString& target) {
    Start();
    QRectF before;
    for (const double end = Clock::RealSeconds() + ReachSeconds;; Step()) {
        QString obstacle = "it is not visible";
        QRectF now;
        for (const Node& node : Probe::Find(target)) {
            obstacle = Probe::Obstacle(node);
            if (obstacle.isEmpty()) {
                now = Probe::VisibleRect(node);
                obstacle = "it keeps moving";
                break;
            }
        }
        if (!now.isNull() && (now.center() - before.center()).manhattanLength() < 0.5)
            return now.center();
        before = now;
        if (Clock::RealSeconds() >= end)
            throw Failure("cannot reach " + target + ": " + obstacle);
    }
}

void Driver::Tap(const QString& target) {
    TapAt(Reach(target));
}

void Driver::Poke(const QString& target) {
    TapAt(Probe::VisibleRect(Until(target, ReachSeconds)).center());
}

QString Driver::WindowName(int64_t window) const {
    if (window == 0)
        return "no window";
    if (window == TopWindow::NativeId())
        return _options.table ? "this table's window" : "the lobby's window";
    if (_tables)
        for (const relay::TableRecord& table : relay::Tables())
            if (static_cast<uint32_t>(table.windowHandle) == window)
                return QString("the window of table %1").arg(table.gcKey);
    return QString("the window 0x%1").arg(window, 0, 16);
}

// The window manager brings a window to the front in real time, while the next frame, and a tap in another window, may
// come at once: a window that learns that it has gone from the front between a press and its release loses the tap.
// So a frame that asked for a window to come to the front ends once the manager has granted it, or the window has
// gone from the display.
void Driver::AwaitAskedFront() {
    const int64_t asked = TopWindow::TakeAskedFront();
    if (asked == 0 || qEnvironmentVariableIsEmpty(drive::kDisplayVariable))
        return;
    const QDeadlineTimer patience(FocusPatience);
    for (int64_t active; (active = drive::XWindows::ActiveWindow()) != asked; Settle()) {
        if (!drive::XWindows::Exists(asked))
            return;
        if (patience.hasExpired())
            throw Failure(QString("the window manager did not bring %1 to the front in %2 s, as asked: %3 is there")
                              .arg(WindowName(asked))
                              .arg(FocusPatience.count())
                              .arg(WindowName(active)));
        QThread::msleep(2);
    }
}

// On a display the window manager moves the focus in real time, while the virtual clock may pass in a moment: a window
// that learns that it has come to the front, or gone from it, between a press and its release loses the tap, where a
// player's hand is never that quick. So the window has first taken in whatever the manager says of it.
void Driver::AwaitFocus() {
    if (qEnvironmentVariableIsEmpty(drive::kDisplayVariable) || !TopWindow::IsShown())
        return;
    // The lobby knows every window of the journey: one in front that is none of them has just closed, and the manager
    // is about to bring another forward.
    const auto known = [this](int64_t window) {
        if (window == 0)
            return false;
        if (!_tables || window == TopWindow::NativeId())
            return true;
        return std::ranges::any_of(relay::Tables(), [window](const relay::TableRecord& table) {
            return static_cast<uint32_t>(table.windowHandle) == window;
        });
    };
    const QDeadlineTimer patience(FocusPatience);
    for (;;) {
        const int64_t active = drive::XWindows::ActiveWindow();
        if (known(active) && drive::XWindows::TakenIn(active == TopWindow::NativeId()))
            return;
        if (patience.hasExpired()) {
            const bool front = TopWindow::IsActive();
            QString belief = front ? "in front" : "behind";
            if (!drive::XWindows::TakenIn(front))
                belief += front ? ", though the focus has left it" : ", though the focus has come to it";
            throw Failure(QString("the focus did not settle in %1 s: the window manager has %2 in front, and %3 "
                                  "believes that it is %4")
                              .arg(FocusPatience.count())
                              .arg(WindowName(active), WindowName(TopWindow::NativeId()), belief));
        }
        Settle();
        QThread::msleep(5);
    }
}

void Driver::TapAt(QPointF position) {
    AwaitFocus();
    Probe::Press(position);
    Step();
    Probe::Release(position);
    // Out of the way, as a finger would be: pictures should not show a hover.
    Probe::MovePointer({-1, -1});
    Step();
}

void Driver::Type(const QString& target, const QString& text) {
    Tap(target);
    Probe::Key("Ctrl+A");
    if (text.isEmpty())
        Probe::Key("Backspace");
    Probe::Type(text);
    Step();
}

void Driver::Drag(const QString& target, const QString& to) {
    static const QRegularExpression offsetPattern(R"(^([-+]?\d+),([-+]?\d+)$)");
    const QPointF from = Reach(target);
    if (const auto offset = offsetPattern.match(to); offset.hasMatch())
        DragBetween(from, from + QPointF(offset.captured(1).toInt(), offset.captured(2).toInt()));
    else
        DragBetween(from, Probe::VisibleRect(Until(to, ReachSeconds)).center());
}

void Driver::DragBetween(QPointF from, QPointF to) {
    AwaitFocus();
    Probe::Press(from);
    for (int frame = 1; frame <= DragFrames + RestFrames; ++frame) {
        Step();
        Probe::MovePointer(from + (to - from) * std::min(frame, DragFrames) / DragFrames);
    }
    Probe::Release(to);
    Step();
}

void Driver::Wheel(const QString& target, int notches) {
    const QPointF position = Probe::VisibleRect(Until(target, ReachSeconds)).center();
    Probe::MovePointer(position);
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        Probe::Wheel(position, notches < 0 ? -1 : 1);
        Step();
    }
}

void Driver::Key(const QString& name) {
    Start();
    if (!Probe::Key(name))
        throw Failure("there is no key " + name);
    Step();
}

void Driver::Pause(double seconds) {
    Start();
    Application::SetPaused(true);
    for (const double end = Clock::RealSeconds() + seconds; Clock::RealSeconds() < end;) {
        Settle();
        Clock::Advance(Clock::FramePeriod);
        AdvanceSandbox();
    }
    Application::SetPaused(false);
    Step();
}

void Driver::Shot(const QString& file) {
    Start();
    if (!Probe::Photograph(file))
        throw Failure("cannot write " + file);
    CheckFaults();
}

sandbox::Sandbox& Driver::Sandbox() {
    if (!_sandbox)
        throw Failure("this run has no sandbox");
    return *_sandbox;
}

QString Driver::Switch(const QStringList& words) {
    Settle();
    const sandbox::Reply reply = Sandbox().Command(words);
    if (!reply.ok)
        throw Failure(reply.text.trimmed().isEmpty() ? "the sandbox refuses " + words.join(' ') : reply.text);
    return reply.text;
}

// After every frame and every command, whatever it was, so that the monkeys' taps are audited as a journey's lines
// are: value that the sandbox made or lost on the way fails the step that saw it.
void Driver::Audit() {
    if (!_sandbox)
        return;
    if (const sandbox::Reply reply = _sandbox->Command({"audit"}); !reply.ok)
        throw Failure(reply.text);
}

void Driver::Allow(const QString& pattern) {
    _allowed += pattern;
}

const QStringList& Driver::Log() const {
    return logLines;
}
