import QtQuick
import Kit

// A name on a plate as high as the name and 38 wider, never wider than the space it is given: the item that a
// purchase is about. `labelName` names the name's label.
Item {
    id: plate

    property string behaviour
    property alias label: label
    property alias labelName: label.objectName
    property alias role: label.role
    property real widest: parent ? parent.width : Theme.screenWidth

    implicitWidth: Math.min(Math.ceil(label.implicitWidth) + 38, widest)
    implicitHeight: label.implicitHeight

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.raised
    }
    Label {
        id: label
        anchors.centerIn: parent
        width: parent.width - 38
        role: Theme.Heading
        centered: true
    }
}
