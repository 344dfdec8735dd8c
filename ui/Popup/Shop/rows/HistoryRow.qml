import QtQuick
import Kit

// One purchase with reward points: what, for how much, when, to which address, and whether it has been sent.
Item {
    property string behaviour: "gridItem_RPHistoryItem"

    height: card.height + Theme.gap

    Card {
        id: card
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Math.max(148, text.implicitHeight + 40)

        Picture { objectName: "_imageItem"; x: 16; y: 20; width: 88; height: 88; sprite: "shop/rp_1" }
        Paragraph { id: text; objectName: "_textItemExplain"; x: 120; y: 20; width: parent.width - x - 16; role: Theme.Caption; color: Theme.secondary }
        Pill { objectName: "_goApplying"; x: parent.width - width - 16; y: 16; term: "rp_shop_applying"; role: Theme.Small; color: Theme.orange }
        Pill { objectName: "_goComplete"; x: parent.width - width - 16; y: 16; term: "rp_shop_complete"; role: Theme.Small; color: Theme.green; visible: false }
    }
}
