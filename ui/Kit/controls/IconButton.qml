import QtQuick
import Kit

Tappable {
    id: button

    property alias icon: icon.name
    property alias iconSize: icon.size
    property color iconColor: Theme.text

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    radius: height / 2

    Icon {
        id: icon
        anchors.centerIn: parent
        size: 44
        color: button.interactable ? button.iconColor : Theme.muted
    }
}
