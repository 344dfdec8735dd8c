#include "engine/Application.h"

#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Routine.h"
#include "engine/Stage.h"
#include "engine/Tween.h"
#include "engine/Undrawn.h"
#include "engine/services/Terms.h"

#include <QAbstractAnimation>
#include <QDir>
#include <QEventLoop>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QSurfaceFormat>
#include <QThread>
#include <QTimer>
#include <cmath>
// Qt's private animation headers use a keyword that this build turns off.
#define emit
#include <private/qabstractanimation_p.h>
#include <private/qabstractanimationjob_p.h>
#undef emit
#include <private/qfont_p.h>
#include <private/qguiapplication_p.h>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qwindow_p.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qplatformwindow_p.h>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

constexpr auto kPlainIconFont = "fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// Steps QML animations from the clock, once a frame.
class ClockAnimationDriver final : public QAnimationDriver {
public:
    qint64 elapsed() const override { return (Clock::Monotonic() - _started).count(); }

protected:
    void start() override {
        _started = Clock::Monotonic();
        QAnimationDriver::start();
    }

private:
    std::chrono::milliseconds _started{};
};

// While only pauses are running, Qt leaves the driver for a timer on the system's clock. This never lets it.
class EndlessAnimation final : public QAbstractAnimation {
public:
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override {}
};

ClockAnimationDriver* animationDriver = nullptr;
EndlessAnimation* endlessAnimation = nullptr;
bool quitting = false;
bool isPaused = false;

// The frame loop runs at the full rate while anything moves or has just happened, and rests otherwise: then it sleeps
// until the next routine or step is due, or until an event arrives. While something polls, it looks again after a
// quarter of a second at most; while everything says when it has work, after a second at most. An event keeps the loop
// awake for a while, so that what polls sees at once what the event changed; where nothing polls, what the event
// changed makes a step or routine due, which the loop sees. What the player does keeps the loop awake in any case.
constexpr std::chrono::milliseconds RestPeriod{250};
constexpr std::chrono::milliseconds LongRest{1000};
constexpr int AwakeFrames = 15;
QTimer* frameTimer = nullptr;
int awakeFrames = AwakeFrames;
bool awakeForPlayer = false;
bool resting = false;
// Of the rest that the coming frame ends, in seconds.
double restedFor = 0;

std::chrono::milliseconds FrameInterval() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::FramePeriod);
}

// A frame at once, and the awake frames that follow it.
void WakeFrames(bool forBurst = true, bool byPlayer = false) {
    if (forBurst) {
        awakeFrames = AwakeFrames;
        awakeForPlayer = byPlayer;
    }
    if (frameTimer && std::exchange(resting, false))
        frameTimer->start(0);
}

// QML animations that a frame started reach their timer through a queued call: they need a frame at once, and then
// keep the loop awake for as long as they run, but are no burst.
bool StartsAnimations(const QObject* receiver, const QEvent* event) {
    return event->type() == QEvent::MetaCall && receiver->inherits("QQmlAnimationTimer");
}

// Qt's caches of glyphs and pictures look every few seconds for what they may drop. That changes nothing shown.
bool IsHousekeeping(const QObject* receiver) {
    return receiver == QFontCache::instance() || receiver->inherits("QQuickPixmapStore");
}

bool IsThePlayers(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::InputMethod: return true;
    default: return false;
    }
}

// What the player does, what the network brings and what another timer ends. The frame loop's own doings (drawing,
// deferred deletion, polishing, queued calls among its items) wake nothing, or it would never rest.
bool IsWakeful(const QObject* receiver, const QEvent* event) {
    if (IsThePlayers(event))
        return true;
    switch (event->type()) {
    case QEvent::MetaCall:
    case QEvent::SockAct:
    case QEvent::SockClose:
    case QEvent::Expose:
    case QEvent::Resize:
    case QEvent::ApplicationStateChange:
    case QEvent::Quit: return true;
    // A window's own timer only brings the drawing that a frame asked for.
    case QEvent::Timer: return receiver != frameTimer && !receiver->isWindowType() && !IsHousekeeping(receiver);
    default: return false;
    }
}

// What QML's animation timer has queued for itself and for the timer of all animations, which drives ours.
void DeliverAnimationTimerCalls(QQmlAnimationTimer& timer) {
    QCoreApplication::sendPostedEvents(&timer, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(QUnifiedTimer::instance(), QEvent::MetaCall);
}

bool IsBusy() {
    return Tweens::AnyPlaying() || animationDriver->isRunning() || Input::PointerHeld() || Scenes::IsLoading();
}

void ScheduleNextFrame() {
    if (!frameTimer)
        return;
    using namespace std::chrono;
    milliseconds interval = FrameInterval();
    const bool mayRest = !Clock::IsVirtual() && !IsBusy();
    const double stepsDue = mayRest ? Behaviours::StepsDue() : Behaviour::Polling;
    const bool polled = stepsDue == Behaviour::Polling || Routines::AnyPolling();
    if (mayRest && !polled && !awakeForPlayer)
        awakeFrames = 0;
    if (mayRest && --awakeFrames < 0) {
        awakeFrames = 0;
        awakeForPlayer = false;
        const milliseconds longest = polled ? RestPeriod : LongRest;
        interval = longest;
        double due = Routines::NextDue();
        if (!polled && std::isfinite(stepsDue) && (due < 0 || stepsDue < due))
            due = stepsDue;
        if (due >= 0 && Clock::TimeScale() > 0) {
            const double seconds = (due - Clock::Time()) / Clock::TimeScale();
            // Rounded up, or the frame would come a moment early and find the routine not yet due.
            interval = std::clamp(milliseconds(int64_t(std::ceil(seconds * 1000)) + 1), FrameInterval(), longest);
        }
    }
    const bool rests = interval > FrameInterval();
    if (rests || resting || !frameTimer->isActive() || frameTimer->interval() != interval.count())
        frameTimer->start(interval);
    resting = rests;
    restedFor = rests ? std::chrono::duration<double>(interval).count() : 0;
}

// QML pause animations would otherwise be timed on the system's clock, which a virtual clock leaves behind.
void FollowClockWithEndlessAnimation() {
    const bool running = endlessAnimation->state() == QAbstractAnimation::Running;
    if (Clock::IsVirtual() && !running)
        endlessAnimation->start();
    else if (!Clock::IsVirtual() && running)
        endlessAnimation->stop();
}

// Not within something that is not drawn, such as a page of a pager out of view. The items that one look found
// drawn or not are kept in `known`: the changes of a table behind another are many, and share their parents.
bool IsDrawn(const QQuickItem* item, std::unordered_map<const QQuickItem*, bool>& known) {
    return !Undrawn::IsWithin(item, known);
}

// A page that is not shown may change its texts, and Qt then asks the window to draw: nothing it would draw shows.
// The changes wait for the next draw that something shown asks for, or for the page's showing, which is one. Within
// something not drawn, such as a table behind another, even an item that appears or goes shows nothing: only the
// undrawn thing's own hiding and showing draw.
bool ChangesOnlyHidden() {
    if (!Stage::IsOpen())
        return false;
    constexpr quint32 ownShowing = QQuickItemPrivate::Visible | QQuickItemPrivate::HideReference |
                                   QQuickItemPrivate::ParentChanged | QQuickItemPrivate::Window |
                                   QQuickItemPrivate::EffectReference;
    constexpr quint32 showing =
        ownShowing | QQuickItemPrivate::ChildrenChanged | QQuickItemPrivate::ChildrenStackingChanged;
    QQuickItem* item = QQuickWindowPrivate::get(&Stage::Window())->dirtyItemList;
    if (!item)
        return false;
    std::unordered_map<const QQuickItem*, bool> known;
    for (; item; item = QQuickItemPrivate::get(item)->nextDirtyItem) {
        const QQuickItemPrivate* changed = QQuickItemPrivate::get(item);
        if (item->parentItem() && !IsDrawn(item->parentItem(), known))
            continue;
        if (changed->culled ? (changed->dirtyAttributes & ownShowing)
                            : (changed->effectiveVisible || (changed->dirtyAttributes & showing)))
            return false;
    }
    return true;
}

// Qt draws a window a few milliseconds after something asked for it, on a timer of the window's own: a second wake
// of the loop for each frame that changed something. On the system's clock a frame draws at its end instead, with
// what the events before it changed, and that timer is stopped. Where the platform draws on another signal than that
// timer, it is left to it.
struct PlatformWindowAccess : QPlatformWindow {
    static QBasicTimer& UpdateTimer(QPlatformWindow& window) {
        return (window.*(&PlatformWindowAccess::d_ptr))->updateTimer;
    }
};

void DrawWhatTheFrameChanged() {
    if (!Stage::IsOpen() || Clock::IsVirtual())
        return;
    QQuickWindow& window = Stage::Window();
    QPlatformWindow* platform = window.handle();
    if (!platform || !QWindowPrivate::get(&window)->updateRequestPending)
        return;
    QBasicTimer& timer = PlatformWindowAccess::UpdateTimer(*platform);
    if (!timer.isActive())
        return;
    timer.stop();
    platform->deliverUpdateRequest();
}

class EngineApplication final : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    // Other threads deliver their own events through here too; only the main thread's can wake its loop.
    bool notify(QObject* receiver, QEvent* event) override {
        if (resting && QThread::currentThread() == thread() && IsWakeful(receiver, event))
            WakeFrames(!StartsAnimations(receiver, event), IsThePlayers(event));
        if (event->type() == QEvent::UpdateRequest && Stage::IsOpen() && receiver == &Stage::Window() &&
            ChangesOnlyHidden())
            return true;
        return QGuiApplication::notify(receiver, event);
    }
};

bool HasGpu() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
#else
    return true;
#endif
}

void ChooseRenderer(Application::Mode mode) {
    if (mode == Application::Mode::Offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    } else if (mode == Application::Mode::VirtualClock) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QT_QUICK_BACKEND", "software");
    } else if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && !HasGpu()) {
        // Emulated OpenGL is many times slower than Qt's own software renderer.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    } else {
        QSurfaceFormat format;
        format.setSamples(4);
        QSurfaceFormat::setDefaultFormat(format);
    }
    // The threaded loop would bring its own animation driver.
    qputenv("QSG_RENDER_LOOP", "basic");
}

} // namespace

// A start of the program reads the built-in terms and takes in the system's fonts (fontconfig's configuration, then
// the list of every face), tens of milliseconds that a table window's first drawing would otherwise wait for. Threads
// of their own do both while this one opens the window and makes the scene. A use here meanwhile waits for the
// reading: the terms are made once, and Qt guards its font database.
std::vector<std::thread> ReadAside() {
    // The integration makes its font database when first asked, unguarded: that happens here, on this thread.
    QGuiApplicationPrivate::platformIntegration()->fontDatabase();
    std::vector<std::thread> threads;
    threads.emplace_back([] { Terms::ReadAhead(); });
    threads.emplace_back([] {
        QFontDatabase::families();
        // The icons' package also installs the font in its compressed web form, which fontconfig lists last and which
        // takes milliseconds to unpack at every start; registered again, the plain file is the one drawn with.
        if (const QString plain = QStandardPaths::locate(QStandardPaths::GenericDataLocation, kPlainIconFont);
            !plain.isEmpty() && QFontDatabase::addApplicationFont(plain) >= 0)
            // A new font has Qt take the list in again at its next use: here too, not on the other thread.
            QFontDatabase::families();
    });
    return threads;
}

struct Application::Parts {
    Parts(int& argc, char** argv, Mode mode) : qt(argc, argv) {
        if (mode == Mode::Window)
            readers = ReadAside();
    }
    ~Parts() {
        for (std::thread& reader : readers)
            reader.join();
    }

    EngineApplication qt;
    ClockAnimationDriver driver;
    EndlessAnimation endless;
    std::vector<std::thread> readers;
};

Application::Application(int& argc, char** argv, Mode mode) {
    ChooseRenderer(mode);
    QCoreApplication::setApplicationName("Veltrane");
    _parts = std::make_unique<Parts>(argc, argv, mode);
    if (mode != Mode::Window)
        Clock::UseVirtual(QDateTime::currentDateTimeUtc());

    animationDriver = &_parts->driver;
    animationDriver->install();
    endlessAnimation = &_parts->endless;
    FollowClockWithEndlessAnimation();

    QObject::connect(&_parts->qt, &QGuiApplication::applicationStateChanged, [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationSuspended || state == Qt::ApplicationActive)
            SetPaused(state == Qt::ApplicationSuspended);
    });
}

Application::~Application() {
    Behaviours::NotifyQuit();
    Stage::Close();
    animationDriver = nullptr;
    endlessAnimation = nullptr;
}

int Application::Run() {
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout([] {
        RunFrame();
        ScheduleNextFrame();
    });
    frameTimer = &frames;
    awakeFrames = AwakeFrames;
    RunFrame();
    ScheduleNextFrame();
    const int code = quitting ? 0 : QGuiApplication::exec();
    frameTimer = nullptr;
    resting = false;
    return code;
}

void Application::RunFor(std::chrono::milliseconds time) {
    RunUntil([] { return false; }, time);
}

bool Application::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds longest) {
    QEventLoop loop;
    bool held = false;
    QTimer::singleShot(longest, &loop, &QEventLoop::quit);
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout([&] {
        RunFrame();
        ScheduleNextFrame();
        if (!held && done()) {
            held = true;
            loop.quit();
        }
    });
    QTimer* const outer = std::exchange(frameTimer, &frames);
    awakeFrames = AwakeFrames;
    ScheduleNextFrame();
    loop.exec();
    frameTimer = outer;
    resting = false;
    return held;
}

void Application::RunFrame() {
    FollowClockWithEndlessAnimation();
    Clock::BeginFrame(std::exchange(restedFor, 0));
    Input::BeginFrame();
    Behaviours::RunUpdates();
    Routines::RunFrame();
    Tweens::RunFrame();
    // A QML animation that this frame started reaches its timers through queued calls, and on the system's clock
    // those would wake a second frame at once. They are delivered here instead: its first step is this frame's.
    QQmlAnimationTimer* const timer = Clock::IsVirtual() ? nullptr : QQmlAnimationTimer::instance(false);
    if (timer && timer->hasStartAnimationPending())
        DeliverAnimationTimerCalls(*timer);
    if (animationDriver->isRunning()) {
        animationDriver->advance();
        // The last one to end stops the timers through queued calls too, which would wake one more frame for
        // nothing: delivered now, they let the loop rest after this frame.
        if (timer && timer->runningAnimationCount() == 0)
            DeliverAnimationTimerCalls(*timer);
    }
    Behaviours::SettleActivity();
    Behaviours::RunLateUpdates();
    Behaviours::RunDestruction();
    Scenes::RunFrame();
    Stage::RunFrame();
    // Qt lays rows and columns out only when it draws; a hidden window needs their places too.
    if (Stage::IsOpen())
        QQuickWindowPrivate::get(&Stage::Window())->polishItems();
    DrawWhatTheFrameChanged();
}

void Application::Step() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // On the system's clock a step is a frame at once, the time being what it is.
    if (Clock::IsVirtual())
        Clock::Advance(Clock::FramePeriod);
    RunFrame();
}

void Application::StepSeconds(double seconds) {
    for (const double end = Clock::RealSeconds() + seconds; Clock::RealSeconds() < end;)
        Step();
}

void Application::Quit() {
    quitting = true;
    QCoreApplication::exit(0);
}

bool Application::IsQuitting() {
    return quitting;
}

void Application::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) != paused)
        Behaviours::NotifyPause(paused);
}
