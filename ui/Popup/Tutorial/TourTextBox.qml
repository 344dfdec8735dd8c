import QtQuick
import QtQuick.Layouts
import Kit

// Stands above or below the spotlight, whichever has more room, and points at it.
Node {
    id: box

    property Item spotlight
    readonly property Item hole: spotlight.hole
    readonly property real pointX: hole.x + hole.width / 2
    readonly property bool below: hole.y + hole.height / 2 < parent.height / 2
    readonly property int padding: 28
    readonly property int distance: 36

    behaviour: "SnapTextBox"
    x: !spotlight.pointing ? (parent.width - width) / 2
        : Math.max(Theme.gap, Math.min(parent.width - width - Theme.gap, pointX - width / 2))
    y: !spotlight.pointing ? (parent.height - height) / 2
        : below ? hole.y + hole.height + distance : hole.y - distance - height
    width: 600
    height: column.height + 2 * padding

    Rectangle {
        x: Math.max(26, Math.min(box.width - width - 26, box.pointX - box.x - width / 2))
        y: (box.below ? 4 : box.height - 4) - height / 2
        width: 36
        height: 36
        visible: box.spotlight.pointing
        rotation: 45
        radius: 4
        color: Theme.raised
    }
    Rectangle { anchors.fill: parent; radius: Theme.dialogRadius; color: Theme.raised }
    VStack {
        id: column
        x: box.padding
        y: box.padding
        width: box.width - 2 * x
        spacing: 18

        Paragraph { objectName: "text_Context" }
        HStack {
            id: buttons
            objectName: "rect_Bottom"
            Layout.topMargin: 6

            Button { objectName: "btn_Skip"; term: "tutorial_skip"; kind: Theme.Ghost; compact: true; textColor: Theme.secondary }
            Spacer {}
            Button { objectName: "btn_Left"; term: "tutorial_back"; compact: true; fill: Theme.line }
            Button { objectName: "btn_Right"; term: "tutorial_next"; kind: Theme.Primary; compact: true }
        }
    }
}
