import QtQuick
import Kit

// One player of a row: picture, name, level and flag, and marks for being online, followed or blocked.
CardButton {
    id: cell

    objectName: "_UserlistItem"
    behaviour: "UserListItem"
    radius: Theme.smallRadius

    Portrait { objectName: "_playerPortrait"; size: 104; anchors.horizontalCenter: parent.horizontalCenter; y: 18 }
    Rectangle {
        objectName: "_imageOnline"
        x: cell.width / 2 + 30; y: 96
        width: 22; height: 22; radius: 11
        color: Theme.positive
        border.color: Theme.card
        border.width: 3
    }
    Icon { objectName: "_imageRelation_follow"; x: cell.width - 46; y: 10; name: "favorite"; size: 32; color: Theme.gold }
    Icon { objectName: "_imageRelation_block"; x: cell.width - 46; y: 10; name: "block"; size: 32; color: Theme.negative }
    Label { objectName: "_textNickname"; x: 10; y: 132; width: cell.width - 20; role: Theme.Strong; centered: true }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 174
        spacing: 8

        Flag { objectName: "_imageFlag"; width: 32; height: 24; anchors.verticalCenter: parent.verticalCenter }
        Label { objectName: "_textLevel"; role: Theme.Caption; color: Theme.secondary }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 202

        PlayerLabel { objectName: "_goTeamPro"; pro: true; term: "profile_label_pro"; visible: false }
        PlayerLabel { objectName: "_goAmbassador"; term: "profile_label_ambassador"; visible: false }
    }
}
