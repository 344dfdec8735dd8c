import QtQuick
import Kit

// An event group: its picture, and its name below.
Node {
    behaviour: "Item_LiveEventGroup"
    height: 280

    CardButton {
        objectName: "_button"
        anchors.fill: parent

        Rectangle { x: 0; y: 0; width: parent.width; height: 200; radius: Theme.radius; color: Theme.raised }
        Picture { objectName: "_imageGroupBack"; x: 0; y: 0; width: parent.width; height: 200; radius: Theme.radius; crop: true }
        Label { objectName: "_textTitle"; x: Theme.margin; y: 208; width: parent.width - 2 * Theme.margin - 40; height: 64; role: Theme.Heading }
        Icon { x: parent.width - Theme.margin - 36; y: 222; name: "chevron_right"; color: Theme.secondary }
    }
}
