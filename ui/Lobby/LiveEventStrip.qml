import QtQuick
import Kit

// The live-event banners, while a live event runs.
Node {
    behaviour: "LiveEventScroller"
    implicitHeight: 120

    SnapList { objectName: "_list"; anchors.fill: parent }
    PageDots { objectName: "_dots"; x: 28; y: parent.height - 24; visible: count > 1 }
}
