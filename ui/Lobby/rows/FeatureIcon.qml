import QtQuick
import Kit

Icon {
    objectName: "_goIcon"
    anchors.verticalCenter: parent.verticalCenter
    visible: false
    size: 28
    color: Theme.gold
}
