import QtQuick
import Kit

// One application to join the club, with its message and the buttons that decide it.
CardButton {
    id: row

    behaviour: "gridItem_ClubApplicants"
    width: parent ? parent.width : Theme.screenWidth
    height: 168
    radius: Theme.smallRadius

    Portrait { id: face; objectName: "_playerPortrait"; size: 88; x: Theme.margin; y: 16 }
    Label { objectName: "_textNickname"; x: face.x + face.width + Theme.gap; y: 14; width: buttons.x - x - Theme.gap; role: Theme.Strong }
    Label { objectName: "_textUID"; x: face.x + face.width + Theme.gap; y: 56; width: buttons.x - x - Theme.gap; role: Theme.Caption; color: Theme.secondary }
    Label { objectName: "_textApply"; x: face.x + face.width + Theme.gap; y: 100; width: buttons.x - x - Theme.gap; role: Theme.Caption; elide: Text.ElideRight }
    Column {
        id: buttons
        x: row.width - width - Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Button { objectName: "_buttonAccept"; term: "clubmembers_accept"; kind: Theme.Primary; compact: true; width: 180 }
        Button { objectName: "_buttonRefuse"; term: "clubmembers_refuse"; compact: true; width: 180 }
    }
}
