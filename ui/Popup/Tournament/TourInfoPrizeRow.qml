import QtQuick
import Kit

// A band of places and what each of them wins.
Panel {
    id: row

    property bool odd: false

    behaviour: "gridItem_Info_Prize"
    implicitHeight: Math.max(72, prizes.height + 20)
    color: odd ? Theme.card : Theme.clear
    radius: Theme.smallRadius

    Label { objectName: "_textRank"; x: Theme.gap; width: 200; height: 72; role: Theme.Strong; fit: true }
    Column {
        id: prizes
        x: row.width - width - Theme.gap
        y: Math.round((row.height - height) / 2)

        TournamentPrize { objectName: "_prize1"; anchors.right: parent.right; visible: false }
        TournamentPrize { objectName: "_prize2"; anchors.right: parent.right; visible: false }
    }
}
