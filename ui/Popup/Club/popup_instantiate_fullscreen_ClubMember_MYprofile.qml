import QtQuick
import QtQuick.Layouts
import Kit

// The agent's own club profile.
Page {
    behaviour: "ClubMemberProfilePopupBase"
    titleTerm: "clubprofile_title_mine"

    ScrollView {
        anchors.fill: parent
        padding: Theme.margin
        sidePadding: Theme.margin
        spacing: Theme.gap

        ClubAdminProfileCard { showsRateButton: true }

    }
}
