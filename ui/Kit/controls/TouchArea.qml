import QtQuick
import Kit

// Raw pointer input. Points are in the item's own coordinates.
Item {
    id: touch

    property string behaviour
    // Keeps a drag that a scroll view around it would otherwise take over.
    property alias keepsDrag: area.preventStealing
    property bool takesWheel: false
    readonly property alias pressed: area.pressed
    readonly property alias hovered: area.containsMouse
    signal down(point at)
    signal up(point at)
    signal clicked
    signal dragBegan(point at)
    signal dragged(point at, point step)
    signal dragEnded(point at)
    signal wheeled(real notches)
    signal hover(bool inside)

    MouseArea {
        id: area

        property bool dragging: false
        // In scene coordinates, because a handler may move this item along with the pointer.
        property point last

        function finish() {
            const at = Qt.point(mouseX, mouseY)
            if (dragging)
                touch.dragEnded(at)
            touch.up(at)
        }

        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onPressed: mouse => {
            dragging = false
            last = mapToItem(null, mouse.x, mouse.y)
            touch.down(Qt.point(mouse.x, mouse.y))
        }
        onPositionChanged: mouse => {
            if (!pressed)
                return
            const from = mapFromItem(null, last.x, last.y)
            const at = Qt.point(mouse.x, mouse.y)
            const step = Qt.point(at.x - from.x, at.y - from.y)
            if (!dragging && Math.hypot(step.x, step.y) < 10)
                return
            last = mapToItem(null, at.x, at.y)
            if (!dragging) {
                dragging = true
                touch.dragBegan(from)
            }
            touch.dragged(at, step)
        }
        onReleased: finish()
        onCanceled: finish()
        onClicked: if (!dragging) touch.clicked()
        onContainsMouseChanged: touch.hover(containsMouse)
        onWheel: wheel => {
            wheel.accepted = touch.takesWheel
            touch.wheeled(wheel.angleDelta.y / 120)
        }
    }
}
