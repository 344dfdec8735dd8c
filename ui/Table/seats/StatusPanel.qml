import QtQuick
import Kit

// The name plate below a portrait, and the labels around it. The origin is the portrait's centre.
Node {
    id: panel

    property real radius: 42
    // 1 where the middle of the table is to the right, -1 where it is to the left.
    property int inward: 1
    // Open cards lie over the portrait, and leave no room beside it.
    property bool covered: false
    // While the player decides again, the last action is old news.
    property bool acting: false
    readonly property real tagY: covered ? -61 : -radius - 8
    // Off for a seat that shows its state by other means.
    property bool showsStatus: true
    property alias plate: plate
    property alias flag: flag
    property alias callTime: callTime
    readonly property bool winning: win.visible

    behaviour: "PlayerStatusPanel"

    Flag {
        id: flag
        objectName: "_imageNationalFlag"
        x: -panel.inward * (panel.radius + 20) - 12
        y: plate.y - 21
        width: 24
        height: 18
        visible: !panel.covered
    }
    Rectangle {
        id: plate
        x: -width / 2
        y: panel.radius - 8
        width: 152
        height: 60
        radius: 14
        color: Theme.plate
        border.color: Theme.line
        border.width: 1

        Label { objectName: "_textName"; x: 8; y: 5; width: parent.width - 16; height: 23; role: Theme.Caption; size: 18; centered: true }
        Label {
            objectName: "_textChips"
            x: 4
            y: 27
            width: parent.width - 8
            height: 28
            role: Theme.Strong
            size: 22
            centered: true
            fit: true
            minimumPixelSize: 17
        }
        Rectangle {
            id: win
            objectName: "_goWinImage"
            anchors.fill: parent
            visible: false
            radius: parent.radius
            color: Theme.clear
            border.color: Theme.gold
            border.width: 3
        }
    }
    SeatTag { id: status; objectName: "_textStatus"; visible: false; centreY: panel.tagY; opacity: hand.visible || !panel.showsStatus ? 0 : 1 }
    SeatTag { objectName: "_textAction"; visible: false; centreY: panel.tagY; opacity: hand.visible || status.visible || panel.acting ? 0 : 1 }
    SeatTag { id: hand; objectName: "_textHand"; visible: false; centreY: panel.tagY }
    SeatTag { id: callTime; objectName: "_textCallTime"; visible: false; centreY: plate.y + plate.height + 17; label.color: Theme.jewel }
}
