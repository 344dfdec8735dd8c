import QtQuick
import Kit

// One diamond pack as a tile: its picture, the diamonds and the price. The web-shop face leads to the web shop.
Card {
    behaviour: "gridItem_Shop_DiamondItem"
    implicitWidth: 330
    implicitHeight: 312

    Node {
        objectName: "_goMarket"
        anchors.fill: parent

        Picture { objectName: "_imageLobbyJewel"; anchors.horizontalCenter: parent.horizontalCenter; y: 20; width: 128; height: 128; sprite: "shop/jewel_1" }
        Pill { objectName: "_goBest"; x: 16; y: 16; term: "shop_best"; role: Theme.Small; color: Theme.gold; textColor: Theme.textOnGold }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 158
            spacing: 8

            Mark { sprite: "jewel"; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "_textJewelCount"; role: Theme.Heading; color: Theme.jewel; height: 44 }
        }
        Button { objectName: "_buttonBuy"; labelName: "_textJewelPrice"; x: 16; width: parent.width - 32; y: parent.height - height - 16; kind: Theme.Primary; compact: true; implicitHeight: 72 }
    }
    Node {
        objectName: "_goXsolla"
        anchors.fill: parent
        visible: false

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 40; name: "language"; size: 96; color: Theme.jewel }
        Paragraph { x: 16; width: parent.width - 32; y: 150; term: "shop_webshop_row"; role: Theme.Caption; centered: true; color: Theme.secondary }
        Button { objectName: "_buttonWebShop"; x: 16; width: parent.width - 32; y: parent.height - height - 16; term: "shop_webshop_open"; kind: Theme.Outline; compact: true; implicitHeight: 72 }
    }
}
