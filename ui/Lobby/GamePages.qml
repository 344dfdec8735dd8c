import QtQuick
import Kit

// The game-type tabs and their pages. Whoever uses it may put a toolbar of its own between them, above `pagesTop`.
Node {
    id: carousel

    property real pagesTop: line.y + line.height
    property real stripHeight: Theme.buttonHeight

    behaviour: "MainPageViewController"

    Divider { id: line; y: tabs.y + tabs.height; width: parent.width }
    SnapList {
        id: tabs
        objectName: "navigationList"
        x: (parent.width - width) / 2
        y: Theme.gap
        width: 5 * itemSize
        height: carousel.stripHeight
        itemSize: Math.floor((parent.width - 2 * Theme.margin) / 5)
        snapOffset: 2 * itemSize
        release: "nearest"
    }
    SnapList {
        objectName: "_pageList"
        release: "speed"
        y: carousel.pagesTop
        width: parent.width
        height: parent.height - y
    }
}
