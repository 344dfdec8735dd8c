import QtQuick
import QtQuick.Layouts
import "rows"
import Kit

Node {
    id: page

    property real topInset: 0

    component Heading: Label {
        role: Theme.Heading
        Layout.fillWidth: true
        Layout.topMargin: 10
        Layout.preferredHeight: 42
    }

    behaviour: "LobbyMainController"

    // The page scrolls when the tournaments' list, with the height that its controller gives it, leaves no room for
    // the clubs below.
    ScrollView {
        objectName: "_scrHome"
        y: page.topInset
        width: parent.width
        height: parent.height - y
        padding: Theme.margin
        spacing: 10

        // Wider than the margins by a gap, which parts one banner from the next.
        Banners {
            Layout.fillWidth: true
            Layout.leftMargin: -Theme.gap / 2
            Layout.rightMargin: -Theme.gap / 2
            Layout.topMargin: -Theme.margin
            Layout.preferredHeight: 196
        }
        Heading {
            term: "lobby_quick_seat"

            IconButton {
                objectName: "_buttonSubMenu"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 56
                height: 44
                icon: "more_horiz"
                iconSize: 36
                iconColor: Theme.secondary
            }
        }
        EqualRow {
            objectName: "_quickSeats"

            QuickSeatTile { objectName: "_buttonQuickSeat"; term: "lobby_holdem"; suit: "spade"; fill: Theme.holdem }
            QuickSeatTile { objectName: "_buttonQuickSeat"; term: "lobby_omaha"; suit: "diamond"; fill: Theme.omaha }
            QuickSeatTile { objectName: "_buttonQuickSeat"; term: "common_ofc"; suit: "club"; fill: Theme.ofc }
        }
        Heading { term: "lobby_tournaments" }
        LiveEventStrip { objectName: "_liveEventScroller"; visible: false; Layout.fillWidth: true; Layout.preferredHeight: 120 }
        RecyclingList {
            // Set by the controller: 430, or 210 below the live-event banners.
            property real areaHeight: 430

            objectName: "_scroll"
            Layout.fillWidth: true
            Layout.preferredHeight: areaHeight
            padding: 0
            sidePadding: 0
            emptyTerm: "lobby_no_tournaments"
            emptyIcon: "emoji_events"
        }
        Heading { term: "lobby_my_clubs" }
        ClubStrip {}
    }
    IconTooltip { screenShare: 0.042 }
}
