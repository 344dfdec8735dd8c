import QtQuick
import QtQuick.Layouts
import Kit

// A registration's title with the bubble-protection mark. While the mark is held, its tip hangs below it over the rows
// that follow, from 198 left of the mark to the right edge.
Item {
    Layout.fillWidth: true
    Layout.preferredHeight: 64
    z: 2

    HStack {
        anchors.fill: parent

        Label { objectName: "_textTitle"; role: Theme.Title; Layout.fillWidth: true }
        Pill {
            id: bubblePill
            objectName: "_goBubbleProtection"
            icon: "shield"
            term: "treg_bubble"
            role: Theme.Caption

            TouchArea { objectName: "_goBubbleBtn"; anchors.fill: parent }
        }
    }
    Rectangle {
        objectName: "_goBubbleTootip"
        x: bubblePill.x - 198
        y: parent.height + 8
        width: parent.width - x
        implicitHeight: tip.implicitHeight + 32
        radius: Theme.smallRadius
        color: Theme.raised
        border.color: Theme.line
        Paragraph { id: tip; x: 16; y: 16; width: parent.width - 32; term: "treg_bubble_tip"; role: Theme.Caption }
    }
}
