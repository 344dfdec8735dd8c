import QtQuick
import Kit

// An agent's own members, sorted and searchable.
Page {
    behaviour: "ClubMemberListAgentPopup"
    titleTerm: "clubmembers_title_agent"

    ClubAdminMemberSearch {
        anchors { fill: parent; topMargin: Theme.gap }
    }
}
