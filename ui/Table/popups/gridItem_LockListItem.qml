import QtQuick
import Kit

// Two held tables, side by side.
Node {
    id: row

    height: 172

    component Cell: CardButton {
        id: cell

        behaviour: "gridItem_LockList_TableInfo"
        width: (parent.width - Theme.gap) / 2
        height: parent.height
        fill: Theme.raised

        Row {
            x: 16
            y: 16
            spacing: 8

            Pill { objectName: "_imageGameType"; role: Theme.Small; height: 36 }
            Pill { objectName: "_textMTT_Time"; role: Theme.Small; height: 36; icon: "schedule"; color: Theme.clear; textColor: Theme.secondary }
        }
        Icon { id: ring; x: cell.width - 52; y: 16; size: 36; name: "radio_button_unchecked"; color: Theme.muted; visible: !tick.visible }
        Icon { id: tick; objectName: "_imageCheck"; anchors.fill: ring; size: 36; name: "check_circle"; color: Theme.gold }
        Label { objectName: "_textStake"; x: 16; y: 66; width: cell.width - 32; height: 48; role: Theme.Heading; color: Theme.gold; fit: true }
        Label { id: caption; objectName: "_textStakeCaption"; x: 16; y: 120; height: 32; role: Theme.Caption }
        Row {
            id: club
            objectName: "_goClub"
            x: cell.width - 16 - width
            y: caption.y
            spacing: 6

            Icon { height: 32; size: 24; name: "groups"; color: Theme.secondary }
            Label { objectName: "_textClubName"; width: Math.min(implicitWidth, cell.width - caption.width - 76); height: 32; size: 22 }
        }
    }

    Cell { objectName: "_goLeft" }
    Cell { objectName: "_goRight"; x: row.width - width }
}
