import QtQuick
import QtQuick.Layouts
import Kit

// The club's members for its hosts, sorted and searchable, and the applications to join.
Page {
    behaviour: "ClubMemberListAdminPopup"
    titleTerm: "clubmembers_title"

    TabBar {
        id: tabs
        objectName: "_tabs"
        width: parent.width

        Tab { objectName: "_tabMembers"; term: "clubmembers_tab_members"; checked: true }
        Tab { objectName: "_tabApplicants"; term: "clubmembers_tab_applicants" }
    }
    ClubAdminMemberSearch {
        objectName: "_goMembersTab"
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap }
    }
    Node {
        objectName: "_goApplicantsTab"
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap }
        visible: false

        RecyclingList { objectName: "_scrollApplicants"; anchors.fill: parent; sidePadding: Theme.margin; spacing: Theme.gap; padding: 4; rowSize: 168 }
        EmptyState { objectName: "_goNoDataApplicants"; anchors.centerIn: parent; icon: "how_to_reg"; term: "clubmembers_no_applicants"; visible: false }
    }
}
