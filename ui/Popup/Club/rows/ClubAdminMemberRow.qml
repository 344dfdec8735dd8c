import QtQuick
import Kit

// One member of a club's lists: picture, name and public id, flag and role, and the value the list is sorted by.
CardButton {
    id: row

    behaviour: "gridItem_ClubMember"
    width: parent ? parent.width : Theme.screenWidth
    height: 120
    radius: Theme.smallRadius

    CheckBox { id: tick; objectName: "_toggleCheck"; x: Theme.margin - 6; width: visible ? 56 : 0; anchors.verticalCenter: parent.verticalCenter; visible: false }
    Portrait { id: face; objectName: "_playerPortrait"; size: 88; x: tick.visible ? tick.x + tick.width + 6 : Theme.margin; anchors.verticalCenter: parent.verticalCenter }
    Label { objectName: "_textNickname"; x: face.x + face.width + Theme.gap; y: 16; width: value.x - x - Theme.gap; role: Theme.Strong }
    Row {
        x: face.x + face.width + Theme.gap
        y: 62
        spacing: 10

        Flag { objectName: "_imageNationalFlag"; width: 32; height: 24; anchors.verticalCenter: parent.verticalCenter }
        Label { objectName: "_textUID"; role: Theme.Caption; color: Theme.secondary; anchors.verticalCenter: parent.verticalCenter }
        Pill { objectName: "_imageMemberType"; label.objectName: "_textMemberType"; role: Theme.Small; visible: false; anchors.verticalCenter: parent.verticalCenter }
    }
    Label { id: value; objectName: "_textFilteredInfomation"; x: row.width - width - Theme.margin; width: 260; anchors.verticalCenter: parent.verticalCenter; role: Theme.Strong; color: Theme.gold; horizontalAlignment: Text.AlignRight; fit: true }
    Label { objectName: "_textChips"; x: row.width - width - Theme.margin; width: 240; anchors.verticalCenter: parent.verticalCenter; role: Theme.Strong; color: Theme.gold; horizontalAlignment: Text.AlignRight; fit: true; visible: false }
}
