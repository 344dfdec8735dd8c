import QtQuick
import Kit

// One player's points: the total, the scoop bonus, and a line of rows for each display seat played against.
Rectangle {
    id: column

    property bool narrow: false
    // In widths of a column, from the middle of the board.
    property real place: 0
    readonly property real cellWidth: narrow ? 38 : 48

    component Cell: Label {
        height: 23
        role: Theme.Small
        size: 20
        centered: true
    }

    objectName: "_scoreSeat"
    x: (parent.width - width) / 2 + place * (width + 6)
    y: narrow ? 0 : 10
    width: narrow ? 226 : 300
    height: lines.y + lines.height + 7
    visible: false
    radius: Theme.smallRadius
    color: Theme.plate
    border.color: Theme.line
    border.width: 1

    Label { objectName: "_textPlayer"; x: 12; y: 4; width: parent.width - 92; height: 34; role: Theme.Strong; size: 22 }
    Label { objectName: "_scoreTotal"; x: parent.width - width - 14; y: 4; height: 34; role: Theme.Heading }
    Label { objectName: "_textScoopBonus"; x: 12; y: 37; width: rowIcons.x - x; height: 22; role: Theme.Small; color: Theme.gold }
    Row {
        id: rowIcons
        x: parent.width - width - 6
        y: 37

        Repeater {
            model: ["ofc_row_top", "ofc_row_middle", "ofc_row_bottom"]

            Cell { required property string modelData; width: column.cellWidth; term: modelData; size: 18; font.weight: Font.Normal; color: Theme.secondary; elide: Text.ElideNone }
        }
    }
    Column {
        id: lines
        y: 60

        Repeater {
            model: 3

            Node {
                required property int index

                objectName: "Against_" + index
                width: column.width
                height: 23
                visible: false

                Label { objectName: "_textOpponent"; x: 12; width: rowIcons.x - x; height: parent.height; role: Theme.Caption; size: 18 }
                Row {
                    objectName: "_rows"
                    x: rowIcons.x

                    Cell { width: column.cellWidth }
                    Cell { width: column.cellWidth }
                    Cell { width: column.cellWidth }
                }
            }
        }
    }
}
