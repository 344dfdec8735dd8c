import QtQuick
import QtQuick.Layouts
import Kit

// A club's home for an agent: the administration of his downline, and the credit he sends out from.
Page {
    behaviour: "ClubLobbyAgentPopup"
    titleTerm: "club_home_title"
    actions: IconButton { objectName: "_buttonGuide"; icon: "help_outline" }

    VStack {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        ClubHomeHeader { showsClubChips: true; clubChipTerm: "club_home_agent_chips" }
        ClubAdminButtons {}
        ClubHomeGames {}
    }
}
