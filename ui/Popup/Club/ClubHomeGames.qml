import QtQuick
import QtQuick.Layouts
import "../../Lobby/rows"
import Kit

// A club's live games, with the two ways a list can be empty.
Item {
    Layout.fillWidth: true
    Layout.fillHeight: true

    Label {
        id: heading
        width: parent.width - filter.width
        height: 52
        role: Theme.Heading
        term: "club_home_games"
    }
    Pill {
        objectName: "_textGameTableCount"
        x: heading.x + heading.implicitWidth + Theme.gap
        anchors.verticalCenter: heading.verticalCenter
        role: Theme.Small
    }
    IconButton { id: filter; objectName: "_buttonFilter"; x: parent.width - width; anchors.verticalCenter: heading.verticalCenter; icon: "tune" }
    RecyclingList {
        objectName: "_scroll"
        y: heading.height + 8
        width: parent.width
        height: parent.height - y
        padding: 0
        sidePadding: 0
    }
    EmptyState { objectName: "_goNoData"; anchors.centerIn: parent; icon: "style"; term: "club_home_no_games"; visible: false }
    EmptyState { objectName: "_goNoGameByFilter"; anchors.centerIn: parent; icon: "filter_alt_off"; term: "club_home_no_games_filter"; visible: false }
}
