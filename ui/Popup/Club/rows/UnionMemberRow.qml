import QtQuick
import Kit

// One club of a union: its mark, name and id, with the detail button for a member or the two decisions for an
// applicant.
Card {
    id: row

    behaviour: "gridItem_UnionMember"
    width: parent ? parent.width : Theme.screenWidth
    // An applicant's two decisions need room above and below them.
    height: applicants.visible ? 176 : Theme.rowHeight
    radius: Theme.smallRadius
    color: Theme.raised

    ClubMark { id: mark; x: 18; anchors.verticalCenter: parent.verticalCenter; size: 84 }
    Label { objectName: "_textName"; x: mark.x + mark.width + 20; y: row.height / 2 - 44; width: states.x - x - Theme.gap; role: Theme.Strong; elide: Text.ElideRight }
    Label { objectName: "_textId"; x: mark.x + mark.width + 20; y: row.height / 2 + 4; width: states.x - x - Theme.gap; role: Theme.Caption; color: Theme.secondary; elide: Text.ElideRight }
    Item {
        id: states
        x: row.width - width - 18
        width: 200
        height: row.height

        Node {
            objectName: "_goMembersState"
            anchors.fill: parent

            Button { objectName: "_buttonDetail"; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; compact: true; width: 150; kind: Theme.Outline; term: "union_member_detail" }
        }
        Node {
            id: applicants
            objectName: "_goApplicantsState"
            anchors.fill: parent
            visible: false

            Column {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                Button { objectName: "_buttonAccept"; term: "clubmembers_accept"; kind: Theme.Primary; compact: true; width: 180 }
                Button { objectName: "_buttonRefuse"; term: "clubmembers_refuse"; kind: Theme.Outline; compact: true; width: 180 }
            }
        }
    }
}
