import QtQuick
import Kit

// One tab of a TabBar, underlined while it is on.
Chip {
    id: tab

    implicitHeight: Theme.buttonHeight
    radius: 0
    fill: Theme.clear
    label.size: 26
    label.color: checked ? Theme.text : Theme.secondary

    Rectangle {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        visible: tab.checked
        width: Math.min(tab.width, tab.label.contentWidth + 32)
        height: 4
        radius: 2
        color: Theme.gold
    }
}
