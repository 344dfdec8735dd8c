import QtQuick
import Kit

// Turns clockwise at 250 degrees a second, only while it is visible.
Item {
    id: spinner

    property string behaviour

    implicitWidth: 72
    implicitHeight: 72

    Picture {
        anchors.fill: parent
        sprite: "mark/spinner"

        NumberAnimation on rotation {
            from: 0
            to: 360
            duration: 1440
            loops: Animation.Infinite
            running: spinner.visible
        }
    }
}
