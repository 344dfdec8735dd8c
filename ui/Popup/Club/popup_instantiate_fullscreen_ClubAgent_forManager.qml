import QtQuick
import QtQuick.Layouts
import Kit

// An agent's club profile as a manager sees it.
Page {
    behaviour: "ClubMemberProfileForMasterPopupBase"
    titleTerm: "clubprofile_title_agent"

    ScrollView {
        anchors.fill: parent
        padding: Theme.margin
        sidePadding: Theme.margin
        spacing: Theme.gap

        ClubAdminProfileCard { showsRateButton: false }
        ClubAdminProfileHostControls { showsAgentRate: true }
    }
}
