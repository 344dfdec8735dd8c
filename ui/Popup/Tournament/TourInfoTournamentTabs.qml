import QtQuick
import Kit

// The multi-table and sit-and-go tabs of a tournament lobby, with its ticket box, filter, schedule and record buttons.
// No scene places it yet.
Panel {
    behaviour: "LobbyTournamentController"
    color: Theme.page
    width: Theme.screenWidth
    height: 720

    Segments {
        id: tabs
        objectName: "_tabs"
        x: Theme.margin
        y: Theme.gap
        width: 320

        Segment { term: "mtt_tabs_mtt"; checked: true }
        Segment { term: "mtt_tabs_sng" }
    }
    Row {
        x: parent.width - width - Theme.gap
        anchors.verticalCenter: tabs.verticalCenter

        IconButton { objectName: "_buttonTicketBox"; icon: "confirmation_number" }
        IconButton { objectName: "_buttonFilter"; icon: "tune" }
        IconButton { objectName: "_buttonSchedule"; icon: "event" }
        IconButton { objectName: "_buttonRecord"; icon: "military_tech" }
    }
    Node {
        objectName: "_mttPanel"
        y: tabs.y + tabs.height + Theme.gap
        width: parent.width
        height: parent.height - y

        EmptyState { anchors.centerIn: parent; icon: "emoji_events"; term: "mtt_tabs_mtt_hint" }
    }
    Node {
        objectName: "_sngPanel"
        y: tabs.y + tabs.height + Theme.gap
        width: parent.width
        height: parent.height - y
        visible: false

        EmptyState { anchors.centerIn: parent; icon: "groups"; term: "mtt_tabs_sng_hint" }
    }
}
