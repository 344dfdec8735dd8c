import QtQuick
import "../Lobby"
import Kit

BottomSheet {
    behaviour: "LobbySubMenuPopup"
    titleTerm: "lobby_menu"

    MenuItem { objectName: "_buttonUsers"; icon: "people"; term: "lobby_menu_players" }
    MenuItem { objectName: "_buttonTransfer"; icon: "swap_horiz"; term: "lobby_menu_transfer" }
    MenuItem { objectName: "_buttonMessage"; icon: "chat"; term: "lobby_menu_message" }
}
