import QtQuick
import Kit

Node {
    behaviour: "Item_LiveEventInfoImage"
    height: 360

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.raised }
    Picture { objectName: "_imageBack"; anchors.fill: parent; radius: Theme.radius; crop: true }
}
