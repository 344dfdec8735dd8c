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
    // The title keeps a width of its own, less the badge's while it shows; the badge follows the name.
    Label {
        id: name
        objectName: "_textTableName"
        x: 120
        y: 22
        width: tag.visible ? Measures.maxHeadWidth - tag.width : Measures.originTitleWidth
        height: 40
        role: Theme.Strong
        size: 28
    }
    RecommendedTag { id: tag; x: name.x + Math.min(Math.ceil(name.implicitWidth), name.width) + Theme.gap; y: 27 }
    Row {
        id: line

        x: name.x
        y: 66
        height: 32
        spacing: Theme.gap

        Label { id: gameType; objectName: "_textGameType"; height: 32; role: Theme.Caption; color: Theme.text }
        // The amount alone comes from the row; the word before it is the template's. The amount shrinks rather than
        // run into the stake.
        Row {
            spacing: 6

            Label { id: buyInWord; height: 32; role: Theme.Caption; term: "common_buy-in" }
            Label {
                id: buyIn
                objectName: "_textBuyIn"
                width: Math.min(Math.ceil(implicitWidth), stakeLine.x - Theme.gap - line.x - buyInWord.width - 6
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
    // The stake goes on the second line, so that the title has the first to itself. Its caption gives way to the
    // buy-in where the line is short of room; an Open-face line, which holds the variant too, goes without it.
    Row {
        id: stakeLine

        x: toggle.x - width
        y: line.y + buyInWord.baselineOffset - stake.baselineOffset
        height: 40
        spacing: 8

        Label {
            objectName: "_textStakeCaption"
            anchors.baseline: stake.baseline
            visible: !gameType.visible && line.x + buyInWord.width + 6
                     + Math.ceil(buyIn.implicitWidth) + seats.width + features.width + 2 * line.spacing + Theme.gap
                     + Math.ceil(implicitWidth) + stakeLine.spacing + stake.width <= toggle.x
            role: Theme.Caption
        }
        Label { id: stake; objectName: "_textSB_BB"; height: 40; role: Theme.Heading; color: Theme.gold }
    }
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
