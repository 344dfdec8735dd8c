import QtQuick
import "rows"
import Kit

// The player's clubs, and the two ways into another.
Node {
    id: page

    property real topInset: 0

    objectName: "ClubPage"
    behaviour: "ClubListController"

    Label { id: title; x: Theme.margin; y: page.topInset; height: 48; role: Theme.Title; term: "lobby_my_clubs" }
    RecyclingList {
        objectName: "_scroll"
        x: Theme.margin
        y: title.y + title.height + Theme.gap
        width: parent.width - 2 * Theme.margin
        height: buttons.y - y - Theme.gap
        // A club every 211, and room for one more after the last.
        rowSize: 211 - Theme.gap
        endPadding: 211 + Theme.gap
        emptyTerm: "lobby_no_clubs"
        emptyIcon: "groups"
    }
    ClubButtons {
        id: buttons
        x: Theme.margin
        y: parent.height - height - Theme.margin
        width: parent.width - 2 * Theme.margin
    }
}
