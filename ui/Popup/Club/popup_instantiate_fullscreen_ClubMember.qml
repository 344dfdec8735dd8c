import QtQuick
import QtQuick.Layouts
import Kit

// A club's home for a member.
Page {
    id: page

    behaviour: "ClubLobbyMemberPopup"
    titleTerm: "club_home_title"
    actions: [
        IconButton { objectName: "_buttonGuide"; icon: "help_outline" },
        IconButton { objectName: "_buttonMenu"; icon: "more_vert" }
    ]

    VStack {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        ClubHomeHeader {}
        ClubHomeGames {}
    }
    Card {
        objectName: "_goMenu"
        x: page.width - width - Theme.gap
        y: 8
        width: 380
        implicitHeight: menu.implicitHeight + 24
        visible: false
        color: Theme.raised

        VStack {
            id: menu
            x: 12
            y: 12
            width: parent.width - 24
            Button { objectName: "_buttonTradeRecord"; Layout.fillWidth: true; kind: Theme.Ghost; icon: "receipt_long"; term: "club_home_trade_record" }
            Button { objectName: "_buttonNotice"; Layout.fillWidth: true; kind: Theme.Ghost; icon: "notifications"; term: "club_home_notice" }
            Button { objectName: "_buttonLeave"; Layout.fillWidth: true; kind: Theme.Ghost; icon: "logout"; term: "club_home_leave" }
        }
    }
}
