import QtQuick
import Kit

// Dims the screen but for one area. `light` goes from 0, all dim, to 1.
Node {
    id: spot

    property rect area
    property real light: 0
    readonly property bool pointing: area.width > 0
    readonly property bool open: pointing && light > 0
    readonly property real holeRadius: Math.min(Theme.dialogRadius, hole.height / 2)
    property alias hole: hole

    clip: true

    Panel { anchors.fill: parent; visible: !spot.open; color: Theme.loadingScrim }
    Item {
        id: hole
        x: Math.max(6, spot.area.x - Theme.gap)
        y: Math.max(6, spot.area.y - Theme.gap)
        width: Math.min(spot.width - 6, spot.area.right + Theme.gap) - x
        height: Math.min(spot.height - 6, spot.area.bottom + Theme.gap) - y
        visible: spot.open

        // A frame so thick that it covers the rest of the screen.
        Rectangle {
            anchors { fill: parent; margins: -border.width }
            radius: border.width + spot.holeRadius
            color: Theme.clear
            border { width: 1480; color: Theme.loadingScrim }
        }
        Rectangle { anchors.fill: parent; radius: spot.holeRadius; color: Theme.loadingScrim; opacity: 1 - spot.light }
        Rectangle {
            objectName: "spotlightRing"
            anchors { fill: parent; margins: -2 }
            radius: spot.holeRadius + 2
            color: Theme.clear
            border { width: 4; color: Theme.gold }
            opacity: spot.light
        }
    }
}
