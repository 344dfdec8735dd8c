import QtQuick
import "Measures.js" as Measures
import Kit

Node {
    id: row

    readonly property real textX: 128
    readonly property real textEnd: button.x - Theme.gap

    behaviour: "gridItem_TournamentListItem"
    height: Theme.rowHeight

    CardButton {
        objectName: "_buttonInformation"
        anchors.fill: parent

        TierBack { objectName: "_goGoldBack"; metal: Theme.gold }
        TierBack { objectName: "_goSilverBack"; metal: Theme.secondary }
        TierBack { objectName: "_goCopperBack"; metal: Theme.orange }
    }
    PrizeMark { x: 16; width: 96; anchors.verticalCenter: parent.verticalCenter; size: 56 }

    Marquee {
        objectName: "_textTitle"
        x: row.textX
        y: 12
        width: row.textEnd - x
        height: 38
        role: Theme.Strong
    }
    Row {
        x: row.textX
        y: 50
        height: 30
        spacing: 6

        Mark { anchors.verticalCenter: parent.verticalCenter; width: 22; height: 22 }
        Label { objectName: "_textPrizePool"; height: 30; rightPadding: 8; role: Theme.Caption; color: Theme.gold }
        PlayerCount { height: 30 }
    }
    Label {
        id: time
        objectName: "_textReMainTime"
        x: row.textX
        y: 81
        width: marks.x - x
        height: 30
        role: Theme.Caption
        size: 20
        fit: true
    }
    Row {
        id: marks
        x: row.textEnd - width
        y: 80
        spacing: 4

        TournamentFeatures {}
        Icon { objectName: "_goAbnormally"; height: 32; visible: false; name: "warning"; size: 26; color: Theme.negative }
        TouchArea {
            objectName: "_goBubbleIcon"
            width: 36
            height: 32
            visible: false
            keepsDrag: false

            Icon { anchors.centerIn: parent; name: "shield"; size: 26; color: Theme.jewel }
        }
    }

    EntryButton { id: button; x: row.width - width - Measures.inset; anchors.verticalCenter: parent.verticalCenter; width: 156 }
    Node {
        objectName: "_goResult"
        x: button.x
        width: button.width
        height: row.height
        visible: false

        Portrait { objectName: "_imageWinnerPic"; anchors.horizontalCenter: parent.horizontalCenter; y: 16; size: 60 }
        Label { objectName: "_textNickName"; y: 80; width: parent.width; height: 30; role: Theme.Caption; color: Theme.gold; centered: true }
    }
}
