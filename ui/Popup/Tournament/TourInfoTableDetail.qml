import QtQuick
import Kit

// One table of the tournament: its players, and a button to watch it.
Panel {
    id: detail

    component Figure: Column {
        property alias term: caption.term
        property alias valueName: value.objectName

        width: (detail.width - 2 * Theme.margin) / 3

        Label { id: caption; width: parent.width; height: 32; role: Theme.Small; color: Theme.secondary; centered: true; fit: true }
        Label { id: value; width: parent.width; height: 40; role: Theme.Strong; centered: true; fit: true }
    }

    behaviour: "TournamentPlayerInfoInTable"
    color: Theme.page

    IconButton { id: back; objectName: "_buttonBack"; x: Theme.gap; y: 4; icon: "arrow_back" }
    Row {
        x: back.x + back.width + Theme.gap
        height: 72
        spacing: 8

        Label { height: parent.height; term: "mtt_info_table"; role: Theme.Heading; color: Theme.secondary }
        Label { objectName: "_textTableNumber"; height: parent.height; role: Theme.Heading }
    }
    Card {
        id: figures
        x: Theme.margin
        y: 80
        width: parent.width - 2 * Theme.margin
        height: 88

        Row {
            anchors.verticalCenter: parent.verticalCenter

            Figure { term: "mtt_info_players_short"; valueName: "_textPlayerCount" }
            Figure { term: "mtt_info_largest"; valueName: "_textLargestStack" }
            Figure { term: "mtt_info_smallest"; valueName: "_textSmallestStack" }
        }
    }
    RecyclingList {
        objectName: "_list"
        y: figures.y + figures.height + Theme.gap
        width: parent.width
        height: watch.y - y - Theme.gap
        sidePadding: Theme.margin
        spacing: 6
        rowSize: 72
        emptyTerm: "mtt_info_no_players"
        emptyIcon: "group"
    }
    Button {
        id: watch
        objectName: "_buttonOpenTable"
        x: Theme.margin
        y: parent.height - height - Theme.gap
        width: parent.width - 2 * Theme.margin
        icon: "visibility"
        term: "mtt_info_watch"
    }
}
