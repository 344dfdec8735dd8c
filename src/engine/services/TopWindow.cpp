#include "engine/services/TopWindow.h"

#include "engine/Clock.h"
#include "engine/Stage.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include <optional>

namespace {

class Watcher final : public QObject {
public:
    explicit Watcher(QWindow& window) : _window(window) { window.installEventFilter(this); }

    void Place(const QRect& frame) {
        _wanted = frame;
        Apply();
    }

    void Keep() {
        if (_wanted && _window.frameMargins() != _appliedMargins)
            Apply();
    }

    std::function<void(const QRect&)> onResized;
    std::function<bool()> onCloseRequest;
    bool forbidMaximising = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Close:
            if (onCloseRequest && !onCloseRequest()) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::Resize:
            // The frame a place was asked for is taken again while the manager's margins are still coming in.
            if (_wanted && _window.frameMargins() != _appliedMargins)
                Apply();
            // Only a size that nobody here asked for is the player's; until the manager has framed the window, what
            // it does is its own.
            else if (onResized && !_applying && IsFramed() && Clock::RealSeconds() - _appliedAt > kSettling &&
                     (!_wanted || _window.frameGeometry().size() != _wanted->size()))
                onResized(_window.frameGeometry());
            break;
        case QEvent::Expose:
        case QEvent::Move:
            if (_wanted && _window.frameMargins() != _appliedMargins)
                Apply();
            break;
        case QEvent::WindowStateChange:
            if (forbidMaximising && (_window.windowStates() & Qt::WindowMaximized))
                _window.showNormal();
            break;
        default: break;
        }
        return false;
    }

private:
    // The manager may report its frame in steps; the place is taken again whenever the frame changes.
    void Apply() {
        const QMargins margins = _window.frameMargins();
        _appliedMargins = margins;
        const QSize inner = _wanted->size().shrunkBy(margins);
        _applying = true;
        _appliedAt = Clock::RealSeconds();
        _window.setGeometry(
            QRect(_wanted->topLeft() + QPoint(margins.left(), margins.top()), inner.expandedTo({1, 1})));
        _applying = false;
    }

    QWindow& _window;
    // Off screen there is no manager, and nothing to wait for.
    bool IsFramed() const { return !_appliedMargins.isNull() || QGuiApplication::platformName() == "offscreen"; }

    // The manager's own answers to a new place come within this many seconds.
    static constexpr double kSettling = 0.3;
    std::optional<QRect> _wanted;
    double _appliedAt = -kSettling;
    QMargins _appliedMargins;
    bool _applying = false;
};

Watcher& TheWatcher() {
    static Watcher* watcher = nullptr;
    if (!watcher)
        watcher = new Watcher(Stage::Window());
    return *watcher;
}

} // namespace

std::vector<QRect> TopWindow::Screens() {
    std::vector<QRect> screens;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        screens.push_back(primary->geometry());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens.push_back(screen->geometry());
    return screens;
}

int64_t TopWindow::NativeId() {
    return QGuiApplication::platformName() == "offscreen" ? 0 : static_cast<int64_t>(Stage::Window().winId());
}

QRect TopWindow::Frame() {
    return Stage::Window().frameGeometry();
}

void TopWindow::SetFrame(const QRect& frame) {
    TheWatcher().Place(frame);
}

void TopWindow::KeepPlace() {
    TheWatcher().Keep();
}

void TopWindow::SetTitle(const QString& title) {
    Stage::Window().setTitle(title);
}

QString TopWindow::Title() {
    return Stage::Window().title();
}

void TopWindow::ForbidMaximising() {
    QWindow& window = Stage::Window();
    TheWatcher().forbidMaximising = true;
    window.setFlags((window.flags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                     Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) &
                    ~Qt::WindowMaximizeButtonHint);
}

bool TopWindow::IsShown() {
    return Stage::IsOpen() && Stage::Window().isVisible();
}

void TopWindow::RequestClose() {
    Stage::Window().close();
}

void TopWindow::Raise() {
    // Off screen there is no front to come to.
    if (QGuiApplication::platformName() == "offscreen")
        return;
    QWindow& window = Stage::Window();
    if (window.windowStates() & Qt::WindowMinimized)
        window.showNormal();
    window.raise();
    window.requestActivate();
}

bool TopWindow::IsActive() {
    return Stage::IsOpen() && Stage::Window().isActive();
}

void TopWindow::OnResized(std::function<void(const QRect& frame)> handler) {
    TheWatcher().onResized = std::move(handler);
}

void TopWindow::OnCloseRequest(std::function<bool()> handler) {
    TheWatcher().onCloseRequest = std::move(handler);
}
