import QtQuick
import QtQuick.Layouts
import Kit
import "rows"

// The lobby's shop: the balances, three tabs, and the panel of the chosen tab.
Page {
    id: page

    component Balance: Pill { role: Theme.Strong; color: Theme.card; label.fit: true; Layout.maximumWidth: 230 }
    // A panel: its featured item on top, then the rows of two; `header` goes above both.
    component Panel: Node {
        property string behaviour
        property alias header: top.data
        property alias emptyTerm: list.emptyTerm

        anchors.fill: parent
        visible: false

        Column { id: top; width: parent.width; spacing: Theme.gap }
        RecyclingList {
            id: list
            objectName: "_scroll"
            anchors { left: parent.left; right: parent.right; top: top.bottom; bottom: parent.bottom; topMargin: top.height > 0 ? Theme.gap : 0 }
            rowSize: 324
            emptyIcon: "storefront"
        }
    }

    behaviour: "LobbyShopPopup"
    titleTerm: "shop_title"

    HStack {
        id: balances
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * Theme.margin
        height: 56
        spacing: Theme.gap

        Balance { objectName: "_textGold"; sprite: "mark/gold" }
        Balance { objectName: "_textDiamond"; sprite: "mark/jewel" }
        Balance { objectName: "_textRP"; sprite: "mark/reward_point" }
        Spacer {}
        Button { objectName: "_goPurchaseHistoryButton"; term: "shop_history"; icon: "receipt_long"; kind: Theme.Ghost; compact: true; implicitHeight: 56; visible: false }
    }
    TabBar {
        id: tabs
        objectName: "_tabs"
        y: balances.y + balances.height + Theme.gap
        width: parent.width

        Tab { objectName: "_tabDiamond"; term: "shop_tab_diamond" }
        Tab { objectName: "_tabGold"; term: "shop_tab_gold" }
        Tab { objectName: "_tabReward"; term: "shop_tab_reward" }
    }
    Item {
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap }

        Panel {
            objectName: "_diaShop"
            behaviour: "DiamondShop"
            emptyTerm: "shop_empty"

            header: [
                Node {
                    objectName: "_goMobilePurchase"
                    width: parent.width
                    height: web.visible ? web.height + Theme.gap : 0

                    Button { id: web; objectName: "_goXsollaPurchase"; x: Theme.margin; width: parent.width - 2 * Theme.margin; term: "shop_webshop_open"; icon: "language"; kind: Theme.Outline }
                },
                Node {
                    objectName: "_goWebPurchase"
                    width: parent.width
                    height: notice.height

                    Card {
                        id: notice
                        x: Theme.margin
                        width: parent.width - 2 * Theme.margin
                        height: text.y + text.height + 40
                        color: Theme.card

                        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 28; name: "language"; size: 88; color: Theme.jewel }
                        Paragraph { id: text; x: Theme.margin; width: parent.width - 2 * x; y: 128; term: "shop_webshop_notice"; centered: true; color: Theme.secondary }
                    }
                },
                DiamondItem { objectName: "_bestItem"; x: Theme.margin; width: parent.width - 2 * Theme.margin; height: 312 }
            ]
        }
        Panel {
            objectName: "_goldShop"
            behaviour: "GoldShop"
            emptyTerm: "shop_empty"

            header: GoldItem { objectName: "_bestItem"; x: Theme.margin; width: parent.width - 2 * Theme.margin; height: 312 }
        }
        Panel {
            objectName: "_rpShop"
            behaviour: "RPShop"
            emptyTerm: "shop_empty"

            header: RPItem { objectName: "_bestItem"; x: Theme.margin; width: parent.width - 2 * Theme.margin; height: 340 }
        }
    }
}
