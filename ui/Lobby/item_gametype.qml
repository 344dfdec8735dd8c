import QtQuick
import Kit

// Looks like a Tab, but the carousel decides which one is selected.
Tappable {
    id: tab

    property alias label: label
    property bool selected: false

    radius: 0

    Label {
        id: label
        anchors.fill: parent
        role: Theme.Strong
        // The other games' names stand back, smaller.
        scale: tab.selected ? 1 : 0.8
        color: tab.selected ? Theme.tabSelected : Theme.tabIdle
        centered: true
        fit: true
    }
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        visible: tab.selected
        width: Math.min(tab.width, label.contentWidth + 32)
        height: 4
        radius: 2
        color: Theme.gold
    }
}
