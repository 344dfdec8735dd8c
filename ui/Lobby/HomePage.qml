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

    // Wider than the margins by a gap, which parts one banner from the next.
    Banners {
        id: banners
        x: Theme.margin - Theme.gap / 2
        y: page.topInset
        width: parent.width - 2 * x
        height: 196
    }
    VStack {
        anchors { fill: parent; margins: Theme.margin; topMargin: banners.y + banners.height + Theme.gap }
        spacing: 10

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
            objectName: "_scroll"
            Layout.fillHeight: true
            padding: 0
            sidePadding: 0
            emptyTerm: "lobby_no_tournaments"
            emptyIcon: "emoji_events"
        }
        Heading { term: "lobby_my_clubs" }
        ClubStrip {}
    }
    IconTooltip {}
}
