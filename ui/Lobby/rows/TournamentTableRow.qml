import QtQuick
import Kit

// Four equal columns; the list that uses it gives their headings.
CardButton {
    id: row

    component Cell: Label { width: row.width / 4; height: row.height; leftPadding: 8; rightPadding: 8; centered: true; fit: true }

    behaviour: "gridItem_Info_Table"
    implicitHeight: Theme.buttonHeight

    Row {
        Cell { objectName: "_textNo"; role: Theme.Strong }
        Cell { objectName: "_textUserCount" }
        Cell { objectName: "_textMin" }
        Cell { objectName: "_textMax"; color: Theme.gold }
    }
}
