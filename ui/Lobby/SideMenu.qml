import QtQuick
import Kit

Node {
    behaviour: "LobbyMenu"
    visible: false

    Blocker { objectName: "btn_Back"; color: Theme.scrim; opacity: 0 }
    Panel {
        objectName: "group_Root"
        anchors.right: parent.right
        width: 460
        height: parent.height
        color: Theme.bar

        Blocker {}
        // The second and the last item are withheld during a store review.
        Column {
            objectName: "list_buttons"
            x: 16
            y: 36
            spacing: 4

            component Line: MenuItem { width: 428 }

            Line { objectName: "btn_Inbox"; icon: "inbox"; term: "lobby_menu_inbox"; badgeName: "_textInboxAlarm" }
            Line { objectName: "btn_Notice"; icon: "campaign"; term: "common_notice" }
            Line { objectName: "btn_Message"; icon: "chat"; term: "lobby_menu_message"; badgeName: "_textMessageCount" }
            Line { objectName: "btn_Players"; icon: "people"; term: "lobby_menu_players" }
            Line { objectName: "btn_Ticketbox"; icon: "confirmation_number"; term: "lobby_menu_tickets" }
            Line { objectName: "btn_Setting"; icon: "settings"; term: "lobby_menu_settings" }
            Line { objectName: "btn_Transfer"; icon: "swap_horiz"; term: "lobby_menu_transfer" }
        }
    }
}
