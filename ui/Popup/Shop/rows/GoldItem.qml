import QtQuick
import Kit

// One gold pack as a tile: its picture, the gold and the price in diamonds.
Card {
    behaviour: "gridItem_Shop_GoldItem"
    implicitWidth: 330
    implicitHeight: 312

    Picture { objectName: "_imageLobbyGold"; anchors.horizontalCenter: parent.horizontalCenter; y: 20; width: 128; height: 128; sprite: "shop/gold_1" }
    Pill { objectName: "_goBest"; x: 16; y: 16; term: "shop_best"; role: Theme.Small; color: Theme.gold; textColor: Theme.textOnGold }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 158
        spacing: 8

        Mark { sprite: "gold"; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter }
        Label { objectName: "_textGoldCount"; role: Theme.Heading; color: Theme.gold; height: 44; width: Math.min(implicitWidth, 250); fit: true }
    }
    Button {
        objectName: "_buttonBuy"
        x: 16; width: parent.width - 32; y: parent.height - height - 16
        kind: Theme.Outline; compact: true; implicitHeight: 72
        labelName: "_textGoldPrice"
        mark: "jewel"
    }
}
