#include "engine/Application.h"

#include "engine/Behaviour.h"
#include "engine/Input.h"
#include "engine/Stage.h"
#include "engine/Tween.h"

#include <QAbstractAnimation>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTimer>
#include <private/qquickwindow_p.h>

namespace {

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
bool quitting = false;
bool isPaused = false;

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

struct Application::Parts {
    Parts(int& argc, char** argv) : qt(argc, argv) {}

    QGuiApplication qt;
    ClockAnimationDriver driver;
    EndlessAnimation endless;
};

Application::Application(int& argc, char** argv, Mode mode) {
    ChooseRenderer(mode);
    QCoreApplication::setApplicationName("Veltrane");
    _parts = std::make_unique<Parts>(argc, argv);
    if (mode != Mode::Window)
        Clock::UseVirtual(QDateTime::currentDateTimeUtc());

    animationDriver = &_parts->driver;
    animationDriver->install();
    _parts->endless.start();

    QObject::connect(&_parts->qt, &QGuiApplication::applicationStateChanged, [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationSuspended || state == Qt::ApplicationActive)
            SetPaused(state == Qt::ApplicationSuspended);
    });
}

Application::~Application() {
    Behaviours::NotifyQuit();
    Stage::Close();
    animationDriver = nullptr;
}

int Application::Run() {
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout(&Application::RunFrame);
    frames.start(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::FramePeriod));
    RunFrame();
    return quitting ? 0 : QGuiApplication::exec();
}

void Application::RunFrame() {
    Clock::BeginFrame();
    Input::BeginFrame();
    Behaviours::RunUpdates();
    Routines::RunFrame();
    Tweens::RunFrame();
    if (animationDriver->isRunning())
        animationDriver->advance();
    Behaviours::SettleActivity();
    Behaviours::RunLateUpdates();
    Behaviours::RunDestruction();
    Scenes::RunFrame();
    Stage::RunFrame();
    // Qt lays rows and columns out only when it draws; a hidden window needs their places too.
    if (Stage::IsOpen())
        QQuickWindowPrivate::get(&Stage::Window())->polishItems();
}

void Application::Step() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
