import QtQuick
import Kit

// The background of a tournament row of one tier: the card tinted, and edged, in its metal.
Rectangle {
    property color metal: Theme.gold

    anchors.fill: parent
    visible: false
    radius: Theme.radius
    color: Qt.alpha(metal, 0.12)
    border.color: Qt.alpha(metal, 0.55)
    border.width: 2
}
