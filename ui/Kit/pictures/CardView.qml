import QtQuick
import Kit

// The items of a CardBase. Give it a width, and a behaviour of its own for a derived card.
Item {
    property string behaviour: "CardBase"

    implicitWidth: 72
    implicitHeight: Math.round(width * 1.4)

    PlayingCard { objectName: "_imageCard"; anchors.fill: parent }
    Rectangle {
        objectName: "_imageSelectEffect"
        anchors.fill: parent
        anchors.margins: -1
        visible: false
        radius: width * 0.13
        color: Theme.clear
        border.color: Theme.gold
        border.width: 4
    }
}
