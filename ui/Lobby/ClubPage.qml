import QtQuick
import Kit

// TODO(club): the list of the player's clubs, which replaces the empty state.
Node {
    id: page

    property real topInset: 0

    objectName: "ClubPage"

    Label { x: Theme.margin; y: page.topInset; height: 48; role: Theme.Title; term: "lobby_my_clubs" }
    EmptyState { anchors.centerIn: parent; icon: "groups"; term: "lobby_no_clubs" }
    ClubButtons { x: Theme.margin; y: parent.height - height - Theme.margin; width: parent.width - 2 * Theme.margin }
}
