/*
 * Collects window events through an event filter into nextFrame, which BeginFrame moves to
 * thisFrame for the queries to read. Presses, releases and notches therefore answer alike for a
 * whole frame, except that TakeBack removes one. Held keys, the held pointer, its position and its
 * kind skip this buffer and change as soon as an event arrives.
 */
#include "engine/Input.h"

#include "engine/Stage.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QSet>
#include <QWindow>

namespace {

// Going down and coming up are kept apart, so a tap that begins and ends between two frames still
// shows both.
struct Happenings {
    QSet<int> keysDown;
    QSet<int> keysUp;
    int wheelNotches = 0;
    bool pointerDown = false;
    bool pointerUp = false;
};

Happenings thisFrame;
Happenings nextFrame;
QSet<int> keysHeld;
QPointF pointerPosition;
bool pointerHeld = false;
bool pointerIsTouch = false;
int wheelRemainder = 0;

// Both edges and held keys are stored under the mapped key, so a query for Key_Enter or Key_Back
// finds nothing.
int CommonKey(const QEvent* event) {
    switch (const int key = static_cast<const QKeyEvent*>(event)->key()) {
    case Qt::Key_Enter: return Qt::Key_Return;
    case Qt::Key_Back: return Qt::Key_Escape;
    default: return key;
    }
}

class Watcher final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                nextFrame.keysDown.insert(CommonKey(event));
            keysHeld.insert(CommonKey(event));
            break;
        case QEvent::KeyRelease:
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                nextFrame.keysUp.insert(CommonKey(event));
            keysHeld.remove(CommonKey(event));
            break;
        // Releases after the focus is lost go elsewhere and would leave keys held for good. No
        // KeyUp is reported for them.
        case QEvent::FocusOut: keysHeld.clear(); break;
        case QEvent::Wheel:
            // Fine wheels and touchpads send parts of a notch, which is 120 units. Three events of
            // 50 make 150: one notch, with 30 carried over. Division and remainder both keep the
            // sign, so scrolling back works the same way.
            wheelRemainder += static_cast<QWheelEvent*>(event)->angleDelta().y();
            nextFrame.wheelNotches += wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
            wheelRemainder %= QWheelEvent::DefaultDeltasPerStep;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            pointerIsTouch =
                event->type() == QEvent::TouchBegin ||
                static_cast<QPointerEvent*>(event)->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
            pointerHeld = nextFrame.pointerDown = true;
            Follow(event);
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd:
            pointerHeld = false;
            nextFrame.pointerUp = true;
            Follow(event);
            break;
        // A cancelled touch ends the hold without a PointerUp.
        case QEvent::TouchCancel: pointerHeld = false; break;
        case QEvent::MouseMove:
        case QEvent::TouchUpdate: Follow(event); break;
        default: break;
        }
        // The filter only listens: false lets the event go on to the window and its items.
        return false;
    }

private:
    static void Follow(const QEvent* event) {
        const auto& points = static_cast<const QPointerEvent*>(event)->points();
        // An event without points leaves the last known position in place.
        if (!points.isEmpty())
            pointerPosition = Stage::Surface().Item()->mapFromScene(points.first().scenePosition());
    }
};

} // namespace

namespace Input {

bool KeyDown(Qt::Key key) {
    return thisFrame.keysDown.contains(key);
}

bool KeyUp(Qt::Key key) {
    return thisFrame.keysUp.contains(key);
}

bool KeyHeld(Qt::Key key) {
    return keysHeld.contains(key);
}

bool BackPressed() {
    return KeyDown(Qt::Key_Escape);
}

bool TakeBack() {
    // True only if the press was still there, so just the first caller in a frame gets it.
    return thisFrame.keysDown.remove(Qt::Key_Escape);
}

int WheelNotches() {
    return thisFrame.wheelNotches;
}

QPointF PointerPosition() {
    return pointerPosition;
}

bool PointerDown() {
    return thisFrame.pointerDown;
}

bool PointerUp() {
    return thisFrame.pointerUp;
}

bool PointerHeld() {
    return pointerHeld;
}

bool PointerIsTouch() {
    return pointerIsTouch;
}

void Watch(QWindow& window) {
    // The window owns its watcher. Call this once for each window, as a second watcher would count
    // every wheel turn twice.
    window.installEventFilter(new Watcher(&window));
}

void BeginFrame() {
    // Leaves nextFrame empty, so what arrives from here on belongs to the following frame.
    thisFrame = std::exchange(nextFrame, {});
}

} // namespace Input
