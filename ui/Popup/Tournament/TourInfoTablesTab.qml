import QtQuick
import Kit

// The tournament's tables; a tap shows one table's players over the list.
Node {
    id: tab

    component Heading: Label { width: heading.width / 4; height: 44; role: Theme.Caption; color: Theme.secondary; centered: true; fit: true }

    behaviour: "Information_TablesPanel"

    Label { objectName: "_textTotal"; x: Theme.margin; width: parent.width - 2 * x; height: 52; role: Theme.Strong }
    Row {
        id: heading
        x: Theme.margin
        y: 52
        width: parent.width - 2 * Theme.margin

        Heading { term: "mtt_info_table" }
        Heading { term: "mtt_info_players_short" }
        Heading { term: "mtt_info_smallest" }
        Heading { term: "mtt_info_largest" }
    }
    RecyclingList {
        objectName: "_list"
        y: heading.y + heading.height
        width: parent.width
        height: parent.height - y
        sidePadding: Theme.margin
        spacing: 8
        rowSize: Theme.buttonHeight
        emptyTerm: "mtt_info_no_tables"
        emptyIcon: "table_restaurant"
    }
    TourInfoTableDetail { objectName: "_tournamentPlayerInfoInTable"; anchors.fill: parent; visible: false }
}
