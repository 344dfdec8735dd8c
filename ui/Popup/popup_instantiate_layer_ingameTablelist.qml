import QtQuick
import "../Lobby"
import Kit

// Begins below the multi-table bar, which stays in use.
Popup {
    behaviour: "IngameTableList"
    actionType: Theme.NoAction
    scrimColor: Theme.page
    y: 100
    height: Theme.screenHeight - y

    TableListPage {
        objectName: "_ingameController"
        behaviour: "IngameTableController"
        width: parent.width
        height: bar.y
        tooltipScreenShare: 0.042
    }
    ClubGamesPanel {
        objectName: "_goClub"
        width: parent.width
        height: bar.y
        visible: false
    }
    Panel {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 108
        color: Theme.bar

        Divider { width: parent.width }
        Segments {
            id: tabs
            objectName: "_tabs"
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter

            Segment { objectName: "_goPublicBtn"; term: "list_tab_public"; checked: true }
            Segment { objectName: "_goClubBtn"; term: "lobby_tab_clubs" }
        }
        Button {
            objectName: "_buttonClose"
            x: tabs.x + tabs.width + Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - Theme.margin
            compact: true
            term: "list_back_to_table"
        }
    }
}
