import QtQuick
import QtQuick.Layouts
import Kit

// A member's club profile.
Page {
    behaviour: "ClubMemberProfilePopupBase"
    titleTerm: "clubprofile_title"

    ScrollView {
        anchors.fill: parent
        padding: Theme.margin
        sidePadding: Theme.margin
        spacing: Theme.gap

        ClubAdminProfileCard { showsRateButton: true }

    }
}
