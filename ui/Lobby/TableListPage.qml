import QtQuick
import "rows"
import Kit

Node {
    id: page

    behaviour: "LobbyTableController"

    GamePages { id: pages; objectName: "_mainPageViewController"; anchors.fill: parent; pagesTop: 190 }
    Node {
        x: Theme.margin
        y: pages.pagesTop - height - 6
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
            IconButton { objectName: "_btnFilter"; icon: "tune" }
        }
    }
    ListFilterPanel { objectName: "_filterPanel"; anchors { fill: parent; topMargin: pages.pagesTop } }
    IconTooltip {}
}
