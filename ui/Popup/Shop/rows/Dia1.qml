import QtQuick
import Kit

// A diamond pack as a list row at a table; the web-shop face leads to the web shop.
Item {
    property string behaviour: "gridItem_Shop_DiamondItem"

    height: Theme.rowHeight + Theme.gap

    Card {
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Theme.rowHeight
        color: Theme.raised

        Node {
            objectName: "_goMarket"
            anchors.fill: parent

            Picture { objectName: "_imageLobbyJewel"; x: 16; anchors.verticalCenter: parent.verticalCenter; width: 92; height: 92; sprite: "shop/jewel_1" }
            Row {
                x: 124
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Mark { sprite: "jewel"; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "_textJewelCount"; role: Theme.Heading; color: Theme.jewel; height: 44 }
                Pill { objectName: "_goBest"; term: "shop_best"; role: Theme.Small; color: Theme.gold; textColor: Theme.textOnGold; anchors.verticalCenter: parent.verticalCenter }
            }
            Button { objectName: "_buttonBuy"; labelName: "_textJewelPrice"; x: parent.width - width - 16; anchors.verticalCenter: parent.verticalCenter; width: 200; kind: Theme.Primary; compact: true; implicitHeight: 72 }
        }
        Node {
            objectName: "_goXsolla"
            anchors.fill: parent
            visible: false

            Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; name: "language"; size: 64; color: Theme.jewel }
            Paragraph { x: 108; width: parent.width - x - 256; anchors.verticalCenter: parent.verticalCenter; term: "shop_webshop_row"; role: Theme.Caption; color: Theme.text; maximumLineCount: 2 }
            Button { objectName: "_buttonWebShop"; x: parent.width - width - 16; anchors.verticalCenter: parent.verticalCenter; width: 220; term: "shop_webshop_open"; kind: Theme.Outline; compact: true; implicitHeight: 72 }
        }
    }
}
