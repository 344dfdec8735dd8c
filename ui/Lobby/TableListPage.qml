import QtQuick
import "rows"
import Kit

Node {
    id: page

    // Where a held icon's tooltip stands above it, as a share of the screen's height (IconTooltip); the in-table list
    // sets its own.
    property real tooltipScreenShare: 0

    behaviour: "LobbyTableController"

    // The lists stand on the page's lower edge, with the heights that their controller gives them; the ring lists,
    // the tallest, begin right below the toolbar.
    GamePages { id: pages; objectName: "_mainPageViewController"; anchors.fill: parent; stripHeight: Theme.touchSize; pagesTop: 157 }
    // While a live event runs, its banners stand above the tournament tabs, which then sit lower.
    LiveEventStrip {
        objectName: "_scrLiveEvent"
        x: Theme.margin - Theme.gap / 2
        y: (pages.stripHeight + Theme.gap + toolbar.y - height) / 2
        width: page.width - 2 * x
        visible: false
    }
    Node {
        id: toolbar

        // The tournament tabs' local height is measured upwards from the middle of the lobby's page, 586 below its top;
        // the toolbar goes with them. The ring lists' toolbar sits right above their lists.
        x: Theme.margin
        y: (tabs.visible ? 586 - tabs.localHeight : 118) - height / 2
        width: page.width - 2 * x
        height: Theme.touchSize

        Segments {
            id: views
            objectName: "_goListTypeToggle"

            Segment { objectName: "_goToggleList"; term: "list_view_tables"; checked: true }
            Segment { objectName: "_goToggleGroup"; term: "list_view_stakes" }
        }
        Segments {
            id: tabs
            // Set by the controller: 440, or 260 while a live event runs.
            property real localHeight: 440

            objectName: "_myMttToggle"
            visible: false

            Segment { objectName: "_mttAll"; term: "list_tab_all"; checked: true }
            Segment { objectName: "_mttMy"; term: "list_tab_mine" }
            Segment { objectName: "_mttResult"; term: "list_tab_results" }
        }
        Label { height: parent.height; visible: !views.visible && !tabs.visible; role: Theme.Heading; term: "list_sit_and_go" }
        Pill {
            objectName: "_textGold"
            anchors { right: buttons.left; rightMargin: buttons.width > 0 ? 8 : 0; verticalCenter: parent.verticalCenter }
            width: Math.min(implicitWidth, buttons.x - views.width - 2 * Theme.gap)
            sprite: "mark/gold"
            color: Theme.card
            label.fit: true
        }
        Row {
            id: buttons
            anchors.right: parent.right

            IconButton { objectName: "_goLeaderBoardBtn"; visible: false; icon: "leaderboard"; iconColor: Theme.gold }
            IconButton { objectName: "_btnGameSelect"; icon: "apps" }
            IconButton { objectName: "_btnFilter"; icon: "tune" }
        }
    }
    ListFilterPanel { objectName: "_filterPanel"; anchors { fill: parent; topMargin: pages.pagesTop } }
    GameSelectPanel { objectName: "_goGameSelectUI"; anchors { fill: parent; topMargin: pages.pagesTop } }
    // The home page's tooltip lies out of sight behind this page, so the rows here bring their own.
    IconTooltip { screenShare: page.tooltipScreenShare }
}
