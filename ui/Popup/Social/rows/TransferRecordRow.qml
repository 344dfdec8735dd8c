import QtQuick
import Kit

// One transfer: the other player and when, the direction and the amount. Every other row has a background.
Node {
    id: row

    behaviour: "gridItem_transferRecord"
    width: parent ? parent.width : Theme.screenWidth
    height: 112

    Rectangle { objectName: "_imageBack"; anchors.fill: parent; radius: Theme.smallRadius; color: Theme.card }
    Label { objectName: "_textNickname"; x: Theme.margin; y: 18; width: gold.x - x - Theme.gap; role: Theme.Strong }
    Label { objectName: "_textDate"; x: Theme.margin; y: 62; width: 320; role: Theme.Caption; color: Theme.secondary }
    Label { id: gold; objectName: "_textGold"; x: row.width - width - Theme.margin; y: 18; width: 300; role: Theme.Strong; color: Theme.gold; horizontalAlignment: Text.AlignRight; fit: true }
    Label { objectName: "_textType"; x: row.width - width - Theme.margin; y: 62; width: 240; role: Theme.Caption; horizontalAlignment: Text.AlignRight }
}
