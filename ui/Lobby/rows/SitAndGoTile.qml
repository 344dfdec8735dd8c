import QtQuick
import "Measures.js" as Measures
import Kit

Node {
    behaviour: "gridItem_SNGListItem"
    height: Measures.tileHeight

    CardButton { objectName: "_buttonInformation"; anchors.fill: parent }
    Node {
        anchors { fill: parent; margins: Measures.inset }

        Marquee { objectName: "_textTitle"; width: features.x - Theme.gap; height: 34; role: Theme.Strong }
        TournamentFeatures { id: features; x: parent.width - width }
        PrizeMark { id: prize; x: -4; y: 46; height: 52 }
        Label {
            objectName: "_textPrizePool"
            x: prize.width + 4
            y: prize.y
            width: players.x - x - 8
            height: prize.height
            role: Theme.Title
            color: Theme.gold
            fit: true
        }
        PlayerCount { id: players; x: parent.width - width; y: prize.y; height: prize.height }
        EntryButton { anchors.bottom: parent.bottom; width: parent.width }
    }
}
