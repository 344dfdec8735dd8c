import QtQuick
import Kit

// A player of one table: place, flag, name and stack.
Card {
    id: row

    behaviour: "gridItem_Info_Player"
    implicitHeight: 72

    Label { objectName: "_textRank"; x: 8; width: 64; height: row.height; role: Theme.Strong; centered: true; fit: true }
    Flag { objectName: "_imageFlag"; x: 80; anchors.verticalCenter: parent.verticalCenter }
    Label { objectName: "_textNickname"; x: 132; width: chips.x - x - Theme.gap; height: row.height; fit: true }
    Row {
        id: chips
        x: row.width - width - Theme.gap
        height: row.height
        spacing: 6

        Mark { objectName: "_imageChip"; anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24 }
        Label { objectName: "_textChips"; height: row.height; role: Theme.Strong }
    }
}
