import QtQuick
import QtQuick.Layouts
import Kit

// The profile of a member who has an agent, as the hosts see it.
Page {
    behaviour: "ClubMemberProfileForMasterPopupBase"
    titleTerm: "clubprofile_title"

    ScrollView {
        anchors.fill: parent
        padding: Theme.margin
        sidePadding: Theme.margin
        spacing: Theme.gap

        ClubAdminProfileCard { showsRateButton: false }
        ClubAdminProfileHostControls { showsUpline: true }
    }
}
