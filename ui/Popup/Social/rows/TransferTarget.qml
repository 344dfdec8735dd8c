import QtQuick
import Kit

// A player to send gold to: picture, nickname, UID and flag; outlined in gold while chosen.
CardButton {
    id: target

    behaviour: "gridItem_FollowerMember"
    implicitHeight: Theme.rowHeight

    Portrait { objectName: "_playerPortrait"; size: 88; x: Theme.gap + 4; anchors.verticalCenter: parent.verticalCenter }
    Label { objectName: "_textNickname"; x: 124; y: 22; width: mark.x - x - Theme.gap; role: Theme.Strong }
    Row {
        x: 124; y: 66
        spacing: 8

        Flag { objectName: "_imageNationalFlag"; width: 32; height: 24; anchors.verticalCenter: parent.verticalCenter }
        Label { objectName: "_textUID"; role: Theme.Caption; color: Theme.secondary }
        PlayerLabel { objectName: "_goTeamProMark"; pro: true; term: "profile_label_pro"; visible: false }
        PlayerLabel { objectName: "_goAmbassadorMark"; term: "profile_label_ambassador"; visible: false }
    }
    Icon { id: mark; objectName: "_goCheckMark"; x: target.width - 64; anchors.verticalCenter: parent.verticalCenter; name: "check_circle"; size: 40; color: Theme.gold; visible: false }
}
