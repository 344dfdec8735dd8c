import QtQuick
import Kit

// A player who waits for the host to let them buy in.
Card {
    id: row

    behaviour: "gridItem_ClubAuthorizedToBuyin"
    width: parent ? parent.width : Theme.screenWidth
    height: 124
    radius: Theme.smallRadius
    color: Theme.raised

    Flag { id: flag; objectName: "_imageFlag"; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; width: 48; height: 36 }
    Label { objectName: "_textNickname"; x: flag.x + flag.width + Theme.gap; y: 22; width: buttons.x - x - Theme.gap; role: Theme.Strong; elide: Text.ElideRight }
    Row {
        x: flag.x + flag.width + Theme.gap
        y: 70
        spacing: 8

        Mark { sprite: "club_chip"; width: 28; height: 28; anchors.verticalCenter: parent.verticalCenter }
        Label { objectName: "_textBuyIn"; color: Theme.gold }
    }
    Row {
        id: buttons
        x: row.width - width - Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Button { objectName: "_buttonReject"; term: "clubgame_buyin_reject"; compact: true; width: 150 }
        Button { objectName: "_buttonAccept"; term: "clubgame_buyin_accept"; kind: Theme.Primary; compact: true; width: 150 }
    }
}
