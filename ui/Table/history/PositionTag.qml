import QtQuick
import Kit

// A seat's position: BTN, SB, UTG+1.
Rectangle {
    width: 80
    height: 32
    radius: 10
    color: position.text ? Theme.raised : Theme.clear

    Label { id: position; objectName: "_textPosition"; anchors.fill: parent; role: Theme.Small; color: Theme.secondary; centered: true }
}
