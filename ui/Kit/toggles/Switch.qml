import QtQuick
import QtQuick.Layouts
import Kit

// An on/off setting: its caption on the left, the switch on the right.
Toggle {
    id: toggle

    property alias label: label
    property alias text: label.text
    property alias term: label.term

    Layout.fillWidth: label.text !== ""
    implicitWidth: track.width + (label.text ? Math.ceil(label.implicitWidth) + Theme.margin : 0)
    implicitHeight: Theme.touchSize
    color: Theme.clear
    group: null

    Label { id: label; width: track.x - Theme.gap; height: toggle.height }
    Rectangle {
        id: track
        x: toggle.width - width
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        height: 48
        radius: 24
        color: Theme.touched(toggle.checked ? Theme.gold : Theme.line, toggle.hovered, toggle.pressed)

        Rectangle {
            x: toggle.checked ? 42 : 6
            y: 6
            width: 36
            height: 36
            radius: 18
            color: toggle.checked ? Theme.textOnGold : Theme.secondary

            Behavior on x { enabled: toggle.hovered; NumberAnimation { duration: 100 } }
        }
    }
}
