/*
 * Places, titles, raises and watches the program's window, and can place and raise a window of
 * another program through X11. Calls on the own window go to Stage::Window(), while a single
 * Watcher, installed as its event filter, remembers the wanted frame, applies it again when the
 * margins change and passes resizes and close requests to the handlers. Raise and PlaceOther both
 * note their window in askedFront, which TakeAskedFront hands out once.
 */
#include "engine/services/TopWindow.h"

#include "engine/Clock.h"
#include "engine/Stage.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// The latest request overwrites an earlier one that nobody has taken yet.
int64_t askedFront = 0;

class Watcher final : public QObject {
public:
    explicit Watcher(QWindow& window) : _window(window) { window.installEventFilter(this); }

    void Place(const QRect& frame) {
        _wanted = frame;
        Apply();
    }

    // Does nothing until a place has been asked for. Comparing margins keeps this cheap enough for
    // every frame, as the geometry is set only when they differ from those last used.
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
            // Returning true stops the event here, so the window never handles the close; ignoring
            // it as well tells the sender that it was refused.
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
            // The window flags are only hints to the manager, so a window that gets maximised all
            // the same is brought back here.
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

// Created at the first use, when Stage's window must already be there, and never deleted. It keeps
// a reference to that window, so the window has to stay the same one.
Watcher& TheWatcher() {
    static Watcher* watcher = nullptr;
    if (!watcher)
        watcher = new Watcher(Stage::Window());
    return *watcher;
}

xcb_connection_t* X11() {
    // Null without an application or on a platform other than X11, which makes PlaceOther do
    // nothing.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    // Waits for the server's answer. The reply is allocated by xcb and belongs to the caller, so
    // it is freed here, as in the two functions below; free accepts the null of a failed request.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// What the manager's frame adds around the window: left, right, top and bottom.
QMargins FrameExtents(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    QMargins margins;
    // Anything but four 32-bit values, such as a property that is not set, leaves zero margins,
    // and the frame then counts as the window itself.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The property's order is left, right, top, bottom, while QMargins takes left, top, right,
        // bottom: values 4, 6, 30, 5 become QMargins(4, 30, 6, 5).
        margins = QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
    }
    std::free(reply);
    return margins;
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    // A window that no longer exists gives no reply and so no root, which PlaceOther takes as the
    // sign to stop.
    xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    const xcb_window_t root = reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(reply);
    return root;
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
    // winId() creates the native window if there is none yet.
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
    // CustomizeWindowHint turns off the default decorations, so each one to be kept has to be
    // named beside it.
    window.setFlags((window.flags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                     Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) &
                    ~Qt::WindowMaximizeButtonHint);
}

bool TopWindow::IsShown() {
    return Stage::IsOpen() && Stage::Window().isVisible();
}

void TopWindow::RequestClose() {
    // Sends a close event, which passes through the Watcher's filter and so through the handler.
    Stage::Window().close();
}

void TopWindow::Raise() {
    // Off screen there is no front to come to.
    if (QGuiApplication::platformName() == "offscreen")
        return;
    QWindow& window = Stage::Window();
    // Restored first, as raising alone does not bring back a minimised window.
    if (window.windowStates() & Qt::WindowMinimized)
        window.showNormal();
    window.raise();
    window.requestActivate();
    askedFront = NativeId();
}

int64_t TopWindow::TakeAskedFront() {
    return std::exchange(askedFront, 0);
}

QRect TopWindow::WorkArea() {
    const QScreen* screen =
        Stage::IsOpen() && Stage::Window().screen() ? Stage::Window().screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void TopWindow::PlaceOther(int64_t nativeId, const QRect& frame) {
    xcb_connection_t* connection = X11();
    // The window system names windows with 32 bits.
    const auto window = static_cast<xcb_window_t>(static_cast<uint32_t>(nativeId));
    if (!connection || window == XCB_WINDOW_NONE)
        return;
    const xcb_window_t root = RootOf(connection, window);
    if (root == XCB_WINDOW_NONE)
        return;
    // The table windows ask for their own place to be that of the window inside the frame, as the manager reads it.
    const QMargins margins = FrameExtents(connection, window);
    const QRect inner = frame.marginsRemoved(margins);
    // A negative position, as on a screen left of the main one, keeps its bits in the cast and is
    // read as signed by the server. A size does not: a negative one would turn huge and the server
    // refuses 0, so both are held to at least 1.
    const uint32_t values[] = {static_cast<uint32_t>(inner.x()), static_cast<uint32_t>(inner.y()),
                               static_cast<uint32_t>(std::max(inner.width(), 1)),
                               static_cast<uint32_t>(std::max(inner.height(), 1))};
    xcb_configure_window(connection, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    // Activated on the player's behalf (source 2), which the manager grants a window of another program: it comes to
    // the front, restored if it was minimised.
    xcb_client_message_event_t activate{};
    activate.response_type = XCB_CLIENT_MESSAGE;
    activate.format = 32;
    activate.window = window;
    activate.type = Atom(connection, "_NET_ACTIVE_WINDOW");
    activate.data.data32[0] = 2;
    activate.data.data32[1] = XCB_CURRENT_TIME;
    // The message goes to the root window with these two masks because that is how a window
    // manager receives requests from clients.
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&activate));
    // Requests wait in xcb's buffer until flushed, and nothing after this asks for a reply that
    // would send them.
    xcb_flush(connection);
    askedFront = nativeId;
}

bool TopWindow::IsActive() {
    return Stage::IsOpen() && Stage::Window().isActive();
}

void TopWindow::OnResized(std::function<void(const QRect& frame)> handler) {
    // There is one handler of each kind: setting another replaces it.
    TheWatcher().onResized = std::move(handler);
}

void TopWindow::OnCloseRequest(std::function<bool()> handler) {
    TheWatcher().onCloseRequest = std::move(handler);
}
