import QtQuick
import Kit

// Two diamond tiles side by side.
Item {
    property string behaviour: "gridItem_Shop_GridDiamond"

    height: left.height + Theme.gap

    DiamondItem { id: left; objectName: "_goLeft"; x: Theme.margin; width: (parent.width - 2 * Theme.margin - Theme.gap) / 2 }
    DiamondItem { objectName: "_goRight"; x: left.x + left.width + Theme.gap; width: left.width }
}
