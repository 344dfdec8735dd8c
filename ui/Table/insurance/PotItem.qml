import QtQuick
import Kit

Card {
    behaviour: "gridItem_AII_PotInfo"
    implicitWidth: 190
    implicitHeight: 72
    radius: Theme.smallRadius
    color: Theme.page
    visible: false

    Rectangle {
        objectName: "_imageSelectPot"
        anchors.fill: parent
        radius: parent.radius
        color: Theme.clear
        border.color: Theme.gold
        border.width: 2
    }
    Label { objectName: "_textPot"; x: 8; y: 8; width: parent.width - 16; role: Theme.Small; color: Theme.secondary; centered: true }
    Label { objectName: "_textPotChip"; x: 8; y: 32; width: parent.width - 16; height: 32; role: Theme.Strong; color: Theme.gold; centered: true; fit: true }
}
