import QtQuick
import Kit

// A picture of an event's page: the row takes the picture's size, with a margin below it.
Node {
    behaviour: "Item_LiveEventInfoImage"
    height: back.height

    Rectangle {
        id: back
        objectName: "_rectBack"
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: 360
        radius: Theme.radius
        color: Theme.raised
    }
    Picture {
        objectName: "_imageBack"
        anchors.centerIn: back
        width: back.width
        height: back.height - 20
        radius: Theme.radius
    }
}
