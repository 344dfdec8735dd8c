import QtQuick
import Kit

// One reward item as a tile: its picture, its name and the points it costs. A sold-out one is greyed.
Card {
    behaviour: "gridItem_Shop_RPItem"
    implicitWidth: 330
    implicitHeight: 340

    Picture { objectName: "_imageRPItem"; anchors.horizontalCenter: parent.horizontalCenter; y: 20; width: 120; height: 120; sprite: "shop/rp_1" }
    Pill { objectName: "_goSoldOut"; x: 16; y: 16; term: "shop_sold_out"; role: Theme.Small; color: Theme.red }
    Paragraph { objectName: "_textItemname"; x: 16; width: parent.width - 32; y: 146; height: 84; role: Theme.Body; centered: true; maximumLineCount: 2; elide: Text.ElideRight }
    Button {
        objectName: "_buttonBuy"
        x: 16; width: parent.width - 32; y: parent.height - height - 16
        // As a gold pack's price: the mark of the money paid would vanish on a gold button.
        kind: Theme.Outline; compact: true; implicitHeight: 72
        labelName: "_textRPPrice"
        mark: "reward_point"
    }
}
