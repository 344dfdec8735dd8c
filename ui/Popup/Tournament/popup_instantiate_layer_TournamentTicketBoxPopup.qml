import QtQuick
import QtQuick.Layouts
import "../../Lobby/rows"
import Kit

Page {
    behaviour: "TournamentTicketBoxPopup"
    titleTerm: "treg_ticket_box"

    Node {
        objectName: "_goPanel"
        anchors.fill: parent

        TabBar {
            id: tabs
            width: parent.width

            Tab { objectName: "_goSelectNormal"; term: "treg_tab_regular"; checked: true }
            Tab { objectName: "_goSelectSatellite"; term: "treg_tab_satellite" }
            Tab { objectName: "_goLiveEvent"; term: "treg_tab_live" }
        }
        RecyclingList {
            objectName: "_scroll"
            anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom }
            padding: Theme.gap
            sidePadding: Theme.margin
            spacing: Theme.gap
            rowSize: Theme.rowHeight
        }
        EmptyState { objectName: "_goNoTicketText"; anchors.centerIn: parent; icon: "confirmation_number"; term: "treg_no_tickets" }
    }
    Panel {
        objectName: "_detailPanel"
        behaviour: "TournamentTicketBoxDetailPanel"
        anchors.fill: parent

        HStack {
            id: head
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            height: 88

            IconButton { objectName: "_buttonCloseDetail"; icon: "arrow_back" }
            Label { objectName: "_textTitle"; role: Theme.Heading; Layout.fillWidth: true }
        }
        RecyclingList {
            objectName: "_scroll"
            anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: parent.bottom }
            padding: Theme.gap
            sidePadding: Theme.margin
            spacing: Theme.gap
            rowSize: Theme.rowHeight
        }
        EmptyState { objectName: "_goNoDataText"; anchors.centerIn: parent; icon: "emoji_events"; term: "treg_no_tournaments" }
        IconTooltip { screenShare: 0.042 }
    }
    Panel {
        objectName: "_goTicketInfo"
        anchors.fill: parent
        color: Theme.scrim

        Blocker {}
        Rectangle {
            anchors.centerIn: parent
            width: 560
            height: info.implicitHeight + 64
            radius: Theme.dialogRadius
            color: Theme.card
            border.color: Theme.line

            VStack {
                id: info
                x: 32
                y: 32
                width: parent.width - 64
                spacing: 20

                Label { term: "treg_ticket_serial"; role: Theme.Title; Layout.fillWidth: true }
                Label { objectName: "_textTicketSerial"; role: Theme.Heading; color: Theme.gold; Layout.fillWidth: true; centered: true }
                Button { objectName: "_buttonCloseTicketInfo"; term: "common_ok"; Layout.fillWidth: true }
            }
        }
    }
}
