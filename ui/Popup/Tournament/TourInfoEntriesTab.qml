import QtQuick
import Kit

// Every entry with its place, stack or prize, a window of them at a time.
Node {
    id: tab

    component Figure: Column {
        property alias term: caption.term
        property alias valueName: value.objectName

        width: (tab.width - 2 * Theme.margin) / 4

        Label { id: caption; width: parent.width; height: 32; role: Theme.Small; color: Theme.secondary; centered: true; fit: true }
        Label { id: value; width: parent.width; height: 40; role: Theme.Strong; centered: true; fit: true }
    }

    behaviour: "Information_EntriesPanel"

    Card {
        id: figures
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * Theme.margin
        height: 96

        Row {
            anchors.verticalCenter: parent.verticalCenter

            Figure { term: "mtt_info_entries"; valueName: "_textTotal" }
            Figure { term: "mtt_info_largest"; valueName: "_textLargestStack" }
            Figure { term: "mtt_info_average"; valueName: "_textAverageStack" }
            Figure { term: "mtt_info_smallest"; valueName: "_textSmallestStack" }
        }
        Icon { objectName: "_goAbnormally"; x: parent.width - width - 6; y: 6; name: "warning"; size: 24; color: Theme.negative; visible: false }
    }
    RecyclingList {
        objectName: "_list"
        y: figures.y + figures.height + Theme.gap
        width: parent.width
        height: parent.height - y
        sidePadding: Theme.margin
        rowSize: 72
        emptyTerm: "mtt_info_no_entries"
        emptyIcon: "group"
    }
}
