import QtQuick
import Kit

// Two reward-item tiles side by side.
Item {
    property string behaviour: "gridItem_Shop_GridRP"

    height: left.height + Theme.gap

    RPItem { id: left; objectName: "_goLeft"; x: Theme.margin; width: (parent.width - 2 * Theme.margin - Theme.gap) / 2 }
    RPItem { objectName: "_goRight"; x: left.x + left.width + Theme.gap; width: left.width }
}
