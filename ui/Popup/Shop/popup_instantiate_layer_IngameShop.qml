import QtQuick
import QtQuick.Layouts
import Kit
import "rows"

// The shop over a table: the balances, two tabs and a list of one item to a row.
BottomSheet {
    behaviour: "IngameShopPopup"
    titleTerm: "shop_ingame_title"
    titleExtras: [
        Pill { objectName: "_textGold"; sprite: "mark/gold" },
        Pill { objectName: "_textDiamond"; sprite: "mark/jewel" }
    ]

    TabBar {
        objectName: "_tabs"
        Layout.fillWidth: true
        Layout.leftMargin: -32
        Layout.rightMargin: -32

        Tab { objectName: "_tabDiamond"; term: "shop_tab_diamond" }
        Tab { objectName: "_tabGold"; term: "shop_tab_gold" }
    }
    Item {
        Layout.fillWidth: true
        Layout.leftMargin: -32
        Layout.rightMargin: -32
        implicitHeight: 720

        Node {
            objectName: "_goDiamondPanel"
            behaviour: "IngameDiamondPanel"
            anchors.fill: parent

            Node {
                objectName: "_goMarket"
                anchors.fill: parent

                RecyclingList { objectName: "_list"; anchors.fill: parent; rowSize: Theme.rowHeight + Theme.gap; emptyTerm: "shop_empty"; emptyIcon: "storefront" }
            }
            Node {
                objectName: "_goXsolla"
                anchors.fill: parent

                Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 80; name: "language"; size: 96; color: Theme.jewel }
                Paragraph { x: Theme.margin * 2; width: parent.width - 2 * x; y: 200; term: "shop_webshop_notice"; centered: true; color: Theme.secondary }
                Button { objectName: "_buttonWebShop"; x: Theme.margin * 2; width: parent.width - 2 * x; y: 360; term: "shop_webshop_open"; icon: "open_in_new"; kind: Theme.Primary }
            }
        }
        Node {
            objectName: "_goGoldPanel"
            behaviour: "IngameGoldPanel"
            anchors.fill: parent
            visible: false

            RecyclingList { objectName: "_list"; anchors.fill: parent; rowSize: Theme.rowHeight + Theme.gap; emptyTerm: "shop_empty"; emptyIcon: "storefront" }
        }
    }
}
