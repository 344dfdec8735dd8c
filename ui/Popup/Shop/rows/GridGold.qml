import QtQuick
import Kit

// Two gold tiles side by side.
Item {
    property string behaviour: "gridItem_Shop_GridGold"

    height: left.height + Theme.gap

    GoldItem { id: left; objectName: "_goLeft"; x: Theme.margin; width: (parent.width - 2 * Theme.margin - Theme.gap) / 2 }
    GoldItem { objectName: "_goRight"; x: left.x + left.width + Theme.gap; width: left.width }
}
