import QtQuick
import QtQuick.Layouts
import Kit

// A club's home for its master and managers.
Page {
    id: page

    behaviour: "ClubLobbyMasterPopup"
    titleTerm: "club_home_title"
    actions: [
        IconButton { objectName: "_buttonGuide"; icon: "help_outline" },
        IconButton { objectName: "_buttonEdit"; icon: "edit" },
        Node {
            objectName: "_goUnionButton"
            width: union.width
            height: union.height
            IconButton { id: union; objectName: "_buttonUnion"; icon: "hub" }
            Badge { objectName: "_goUnionNotificationIcon"; x: parent.width - width - 4; y: 4; visible: false }
        }
    ]

    VStack {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        ClubHomeHeader {
            showsClubChips: true
            chipExtras: IconButton { objectName: "_buttonClubChipPlus"; icon: "add_circle"; iconColor: Theme.gold }
        }
        ClubAdminButtons {}
        ClubHomeGames {}
        Button { objectName: "_buttonCreateGame"; Layout.fillWidth: true; icon: "add"; term: "club_home_create_game"; kind: Theme.Primary }
    }

    // Where a club in a union creates its game: for the whole union, or for the club alone.
    Node {
        objectName: "_goCreateGame"
        anchors.fill: parent
        visible: false

        Panel { anchors.fill: parent; color: Theme.scrim }
        Blocker { objectName: "_buttonCreateGameCancel" }
        Card {
            x: Theme.margin
            y: parent.height - height - Theme.margin
            width: parent.width - 2 * Theme.margin
            implicitHeight: choices.implicitHeight + 2 * Theme.margin

            VStack {
                id: choices
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                Label { Layout.fillWidth: true; Layout.preferredHeight: 48; role: Theme.Heading; term: "club_home_create_game" }
                Button { objectName: "_buttonUnionGame"; Layout.fillWidth: true; icon: "hub"; term: "club_home_union_game" }
                Button { objectName: "_buttonClubGame"; Layout.fillWidth: true; icon: "groups"; term: "club_home_club_game"; kind: Theme.Primary }
            }
        }
    }
    // A club outside a union may join one or found one.
    Card {
        objectName: "_goUnionJoinCreateMenu"
        x: page.width - width - Theme.gap
        y: 8
        width: 360
        implicitHeight: menu.implicitHeight + 24
        visible: false
        color: Theme.raised

        VStack {
            id: menu
            x: 12
            y: 12
            width: parent.width - 24
            Button { objectName: "_buttonJoinUnion"; Layout.fillWidth: true; kind: Theme.Ghost; icon: "login"; term: "club_home_join_union" }
            Button { objectName: "_buttonCreateUnion"; Layout.fillWidth: true; kind: Theme.Ghost; icon: "add"; term: "club_home_create_union" }
        }
    }
}
