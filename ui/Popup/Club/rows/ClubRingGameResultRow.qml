import QtQuick
import Kit

// One player's result in a club game, or the house's all-in insurance.
Node {
    behaviour: "gridItem_ClubRingGameResult"

    width: parent ? parent.width : Theme.screenWidth
    height: 96

    Card { objectName: "_panelBackground"; anchors.fill: parent; radius: Theme.smallRadius; color: Theme.raised }
    Label { objectName: "_textNickname"; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 460; role: Theme.Strong; elide: Text.ElideRight }
    Label { objectName: "_textBuyIn"; x: parent.width - 424; anchors.verticalCenter: parent.verticalCenter; width: 180; horizontalAlignment: Text.AlignRight; color: Theme.secondary; fit: true }
    Mark { objectName: "_imageChip"; sprite: "club_chip"; x: parent.width - 236; anchors.verticalCenter: parent.verticalCenter; width: 28; height: 28 }
    Label { objectName: "_textResult"; x: parent.width - 200 - Theme.margin; anchors.verticalCenter: parent.verticalCenter; width: 200; horizontalAlignment: Text.AlignRight; role: Theme.Strong; fit: true }
}
