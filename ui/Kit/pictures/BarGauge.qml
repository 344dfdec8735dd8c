import QtQuick
import QtQuick.Layouts
import Kit

// A bar filled from 0 to 1.
Rectangle {
    id: gauge

    property string behaviour
    property real value: 0
    property color fillColor: Theme.gold

    Layout.fillWidth: true
    implicitWidth: 300
    implicitHeight: 10
    radius: height / 2
    color: Theme.line

    Rectangle {
        width: gauge.width * Math.max(0, Math.min(1, gauge.value))
        height: gauge.height
        radius: gauge.radius
        color: gauge.fillColor
    }
}
