import QtQuick
import Kit

// One of a table window's buttons that reach the other windows: an icon over its name.
Tappable {
    id: button

    property alias icon: icon.name
    property alias term: label.term

    width: 122
    height: 68
    fill: Theme.bar

    Icon {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        size: 32
        color: button.interactable ? Theme.text : Theme.muted
    }
    Label {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        width: parent.width - 8
        role: Theme.Small
        fit: true
        centered: true
        color: button.interactable ? Theme.secondary : Theme.muted
    }
}
