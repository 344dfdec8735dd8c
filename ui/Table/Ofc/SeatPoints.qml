import QtQuick
import Kit

// One player's points for the hand, at that player's seat: the total, the scoop bonus, and for each opponent the
// points of the three rows, one above the other as on the board. Opponents follow their seats from left to right.
Rectangle {
    id: points

    // The total above the rows, or beside them.
    property bool stacked: true

    component Cell: Label {
        width: 40
        height: 22
        role: Theme.Small
        size: 20
        centered: true
    }

    objectName: "_scoreSeat"
    width: layout.width + 16
    height: layout.height + 12
    visible: false
    radius: Theme.smallRadius
    color: Theme.plate
    border.color: Theme.line
    border.width: 1

    Grid {
        id: layout

        x: 8
        y: 6
        columns: points.stacked ? 1 : 2
        rowSpacing: 2
        columnSpacing: 10

        Column {
            Label { objectName: "_scoreTotal"; height: 34; role: Theme.Heading }
            Label { objectName: "_textScoopBonus"; height: 22; role: Theme.Small; size: 18; color: Theme.gold }
        }
        Row {
            spacing: 8

            Repeater {
                // Display seats as they stand from left to right.
                model: [1, 0, 2]

                Column {
                    required property int modelData

                    objectName: "Against_" + modelData
                    visible: false

                    Cell {}
                    Cell {}
                    Cell {}
                }
            }
        }
    }
}
