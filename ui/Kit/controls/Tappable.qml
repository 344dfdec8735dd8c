import QtQuick
import Kit

// The base of buttons and toggles, and a button with no look of its own but the pointer's tint.
// Switched off with `interactable` it still swallows presses, which `enabled: false` would let through.
Rectangle {
    id: control

    property string behaviour
    property bool interactable: true
    property color fill: Theme.clear
    readonly property bool hovered: area.containsMouse && interactable
    readonly property bool pressed: area.containsPress && interactable
    signal clicked

    radius: Theme.smallRadius
    color: Theme.touched(fill, hovered, pressed)

    MouseArea {
        id: area
        anchors.centerIn: parent
        width: Math.max(control.width, Theme.touchSize)
        height: Math.max(control.height, Theme.touchSize)
        hoverEnabled: true
        cursorShape: control.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (control.interactable) control.clicked()
    }
}
