import QtQuick
import Kit

// One line of a ranking: rank, flag and player, points, and the prize.
Item {
    id: row

    property string behaviour: "gridItem_RakeRaceListItem"
    property alias card: card

    height: 100

    Card {
        id: card
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: 88

        Label { objectName: "_textRank"; x: 16; width: 64; height: parent.height; role: Theme.Heading; centered: true; fit: true }
        Flag { objectName: "_imageFlag"; x: 92; anchors.verticalCenter: parent.verticalCenter }
        Label { objectName: "_textNick"; x: 144; width: 216; height: parent.height; role: Theme.Strong }
        Label { objectName: "_textPoint"; x: 364; width: 110; height: parent.height; role: Theme.Body; fit: true }
        Item {
            x: 480
            width: parent.width - x - 16
            height: parent.height

            Row {
                objectName: "_goGold"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Picture { objectName: "_imageIcon"; width: 28; height: 28; anchors.verticalCenter: parent.verticalCenter; sprite: "mark/gold" }
                Label { objectName: "_textGold"; role: Theme.Strong; color: Theme.gold; width: Math.min(implicitWidth, 150); fit: true }
            }
            Row {
                objectName: "_goTicket"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Picture { objectName: "_ticketIcon"; width: 28; height: 28; anchors.verticalCenter: parent.verticalCenter; sprite: "mark/ticket" }
                Label { objectName: "_textTicket"; role: Theme.Caption; width: Math.min(implicitWidth, 150) }
            }
            PlayerLabel { objectName: "_goAmbassador"; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; term: "lobby_ambassador" }
            PlayerLabel { objectName: "_goTeamPro"; pro: true; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; term: "lobby_team_pro" }
        }
    }
}
