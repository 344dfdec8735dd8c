import QtQuick
import "Measures.js" as Measures
import Kit

Node {
    id: row

    property bool open: false
    property bool vacant: false

    behaviour: "gridItem_TableList_TableItem"
    height: Theme.rowHeight + (open ? preview.height : 0)

    CardButton {
        objectName: "_buttonEnter"
        anchors.fill: parent

        Glow { anchors.bottomMargin: row.height - Theme.rowHeight }
    }
    Rectangle {
        x: Measures.inset
        y: 22
        width: 80
        height: 80
        radius: 40
        color: row.vacant ? Theme.raised : Theme.seats

        Label { objectName: "_textUserCount"; anchors.fill: parent; role: Theme.Strong; size: 24; centered: true; fit: true }
    }
    Label {
        id: name
        objectName: "_textTableName"
        x: 120
        y: 22
        width: Math.min(Math.ceil(implicitWidth), stake.x - x - Theme.gap - (tag.visible ? tag.width + Theme.gap : 0))
        height: 40
        role: Theme.Strong
        size: 28
    }
    RecommendedTag { id: tag; x: name.x + name.width + Theme.gap; y: 27 }
    Row {
        id: line

        x: name.x
        y: 66
        height: 32
        spacing: Theme.gap

        Label { id: gameType; objectName: "_textGameType"; height: 32; role: Theme.Caption; color: Theme.text }
        // The amount alone comes from the row; the word before it is the template's. The amount shrinks rather than
        // run into the stake's caption.
        Row {
            spacing: 6

            Label { id: buyInWord; height: 32; role: Theme.Caption; term: "common_buy-in" }
            Label {
                objectName: "_textBuyIn"
                width: Math.min(Math.ceil(implicitWidth), caption.x - Theme.gap - line.x - buyInWord.width - 6
                                - (gameType.visible ? gameType.width + line.spacing : 0)
                                - seats.width - features.width - 2 * line.spacing)
                height: 32
                role: Theme.Caption
                fit: true
            }
        }
        SeatTags { id: seats }
        RingFeatures { id: features }
    }
    Label {
        id: stake
        objectName: "_textSB_BB"
        x: toggle.x - width
        y: 22
        height: 40
        role: Theme.Heading
        color: Theme.gold
    }
    Label { id: caption; objectName: "_textStakeCaption"; x: toggle.x - width; y: 66; height: 32; role: Theme.Caption }
    IconButton {
        id: toggle
        objectName: "_buttonTableInfo"
        x: row.width - width - 6
        y: 6
        width: 74
        height: Theme.rowHeight - 2 * y
        radius: Theme.smallRadius
        icon: row.open ? "expand_less" : "expand_more"
        iconColor: Theme.secondary
    }
    Node { id: preview; objectName: "_goPlayerInfo"; y: Theme.rowHeight; width: row.width; height: 380 }
}
