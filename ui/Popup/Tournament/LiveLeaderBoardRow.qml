import QtQuick
import Kit

// One player of a leaderboard: rank, flag and name, points, and the prize.
Node {
    id: row

    property bool own: false

    behaviour: "gridItem_LeaderBoardListItem"
    height: 104

    Card { anchors.fill: parent; highlighted: row.own }
    Label { objectName: "_textRank"; x: 12; width: 84; height: parent.height; role: Theme.Strong; centered: true; fit: true }
    Flag { objectName: "_imageFlag"; x: 104; y: 22; width: 36; height: 27 }
    Label { objectName: "_textNick"; x: 150; y: 14; width: prizes.x - x - Theme.gap; height: 42; role: Theme.Strong }
    Label { objectName: "_textPoint"; x: 104; y: 56; height: 34; role: Theme.Caption; color: Theme.secondary }
    Item {
        id: prizes
        x: row.width - width - 20
        width: 220
        height: parent.height

        Node {
            objectName: "_goGold"
            anchors.fill: parent
            Label { objectName: "_textGold"; x: parent.width - width; height: parent.height; role: Theme.Strong; color: Theme.gold }
        }
        TournamentPrize { objectName: "_prize"; x: parent.width - width; anchors.verticalCenter: parent.verticalCenter }
        PlayerLabel { objectName: "_goTeamPro"; pro: true; x: parent.width - width; anchors.verticalCenter: parent.verticalCenter; term: "treg_lb_team_pro" }
        PlayerLabel { objectName: "_goAmbassador"; x: parent.width - width; anchors.verticalCenter: parent.verticalCenter; term: "treg_lb_ambassador" }
    }
}
