import QtQuick
import Kit

// One event of a group: its picture, its dates and how far it has come.
Node {
    behaviour: "Item_LiveEventMain"
    height: 320

    CardButton {
        objectName: "_button"
        anchors.fill: parent

        Rectangle { x: 0; y: 0; width: parent.width; height: 240; radius: Theme.radius; color: Theme.raised }
        Picture { objectName: "_imageGroupBack"; x: 0; y: 0; width: parent.width; height: 240; radius: Theme.radius; crop: true }
        Rectangle { objectName: "_imageEndDim"; x: 0; y: 0; width: parent.width; height: 240; radius: Theme.radius; color: Theme.shade }
        Rectangle {
            objectName: "_imageTextBack"
            x: Theme.gap
            y: Theme.gap
            width: situation.implicitWidth + 32
            height: 44
            radius: 22
            color: Theme.raised
            Label { id: situation; objectName: "_textSituation"; x: 16; height: parent.height; role: Theme.Caption }
        }
        Icon { x: Theme.margin; y: 262; name: "event"; size: 32; color: Theme.secondary }
        Label { objectName: "_textDate"; x: Theme.margin + 44; y: 248; width: parent.width - x - Theme.margin; height: 64; color: Theme.secondary }
    }
}
