import QtQuick
import Kit

Panel {
    objectName: "Lobby"
    behaviour: "LobbyController"
    clip: true

    Pager {
        id: pager
        objectName: "_scrLobbyMain"
        width: parent.width
        height: navBar.y

        TableListPage { objectName: "_tableController" }
        HomePage { objectName: "_mainController"; topInset: topBar.height }
        ClubPage { topInset: topBar.height }
    }
    // It belongs to the home and club pages, and leaves with them.
    Node {
        id: topBar
        objectName: "_goTopUI"
        x: Math.max(0, 1 - pager.position) * width
        width: parent.width
        height: 140

        TopBar { width: menuButton.x - 8; height: parent.height }
        IconButton {
            id: menuButton
            objectName: "_buttonMenu"
            x: parent.width - width - 14
            y: 36
            icon: "menu"

            Badge { objectName: "_textLobbyMenuAlarm"; x: parent.width - width + 4; y: -4 }
        }
    }
    NavBar {
        id: navBar
        objectName: "_navBar"
        anchors.bottom: parent.bottom

        NavTab { objectName: "_tabTables"; icon: "view_list"; term: "lobby_tab_tables" }
        NavTab { objectName: "_tabHome"; icon: "home"; term: "lobby_tab_home" }
        NavTab { objectName: "_tabClubs"; icon: "groups"; term: "lobby_tab_clubs" }
    }
    SideMenu { objectName: "_lobbyMenu"; anchors.fill: parent }
}
