import QtQuick
import QtQuick.Layouts
import Kit

// An agent's club profile as the master sees it.
Page {
    behaviour: "ClubMemberProfileForMasterPopupBase"
    titleTerm: "clubprofile_title_agent"

    ScrollView {
        anchors.fill: parent
        padding: Theme.margin
        sidePadding: Theme.margin
        spacing: Theme.gap

        ClubAdminProfileCard { showsRateButton: true }
        ClubAdminProfileHostControls { showsAgentRate: true }
    }
}
