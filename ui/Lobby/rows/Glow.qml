import QtQuick
import Kit

Rectangle {
    objectName: "_goGlow"
    anchors.fill: parent
    opacity: 0
    radius: Theme.radius
    color: Qt.alpha(Theme.gold, 0.2)
}
