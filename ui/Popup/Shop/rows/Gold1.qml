import QtQuick
import Kit

// A gold pack as a list row at a table.
Item {
    property string behaviour: "gridItem_Shop_GoldItem"

    height: Theme.rowHeight + Theme.gap

    Card {
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Theme.rowHeight
        color: Theme.raised

        Picture { objectName: "_imageLobbyGold"; x: 16; anchors.verticalCenter: parent.verticalCenter; width: 92; height: 92; sprite: "shop/gold_1" }
        Row {
            x: 124
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Mark { sprite: "gold"; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "_textGoldCount"; role: Theme.Heading; color: Theme.gold; height: 44 }
            Pill { objectName: "_goBest"; term: "shop_best"; role: Theme.Small; color: Theme.gold; textColor: Theme.textOnGold; anchors.verticalCenter: parent.verticalCenter }
        }
        Button { objectName: "_buttonBuy"; labelName: "_textGoldPrice"; mark: "jewel"; x: parent.width - width - 16; anchors.verticalCenter: parent.verticalCenter; width: 180; kind: Theme.Outline; compact: true; implicitHeight: 72 }
    }
}
