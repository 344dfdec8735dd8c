import QtQuick
import "Measures.js" as Measures
import Kit

Node {
    id: tile

    behaviour: "gridItem_TableList_Group"
    height: Measures.tileHeight

    CardButton {
        objectName: "_buttonEnter"
        anchors.fill: parent

        Glow {}
    }
    // Narrower sides than other tiles: the title with its badge and a stake's line of money and tags need the room.
    Node {
        anchors { fill: parent; margins: Measures.inset; leftMargin: 8; rightMargin: 7 }

        // The title keeps a width of its own, less the badge's while it shows; the badge ends where it may.
        Label {
            id: title
            objectName: "_textGameType"
            width: tag.visible ? Measures.tileHeadWidth - tag.width : Measures.tileTitleWidth
            height: 32
            role: Theme.Strong
            fit: true
        }
        RecommendedTag { id: tag; x: title.width; y: 1 }
        // A stake shrinks rather than lose its caption.
        Label {
            id: stake
            objectName: "_textSB_BB"
            y: 42
            width: Math.min(Math.ceil(implicitWidth), parent.width - caption.implicitWidth - 10)
            height: 52
            role: Theme.Title
            size: 40
            color: Theme.gold
            fit: true
        }
        Label {
            id: caption
            objectName: "_textStakeCaption"
            anchors { left: stake.right; leftMargin: 10; right: parent.right; baseline: stake.baseline }
            role: Theme.Caption
        }
        // The amount alone comes from the tile; the word before it is the template's.
        Label { id: buyInCaption; y: 98; height: 32; role: Theme.Caption; term: "common_buy-in" }
        Label {
            objectName: "_textBuyIn"
            x: buyInCaption.width + 6
            y: 98
            width: Math.min(Math.ceil(implicitWidth), features.x - x - 8)
            height: 32
            role: Theme.Caption
            fit: true
        }
        RingFeatures { id: features; anchors.right: parent.right; y: 98 }
        Divider { y: 146; width: parent.width }
        Label {
            id: tables
            objectName: "_textTableCount"
            anchors.bottom: parent.bottom
            width: Math.min(Math.ceil(implicitWidth), players.x - seats.width - 2 * Theme.gap)
            height: 32
            role: Theme.Caption
            fit: true
        }
        // In the middle while there is room.
        SeatTags {
            id: seats
            anchors.bottom: parent.bottom
            x: Math.max(tables.width + Theme.gap, Math.min(Math.round((parent.width - width) / 2) + 16, players.x - width - Theme.gap))
        }
        PlayerCount { id: players; anchors { right: parent.right; bottom: parent.bottom } height: 32 }
    }
}
