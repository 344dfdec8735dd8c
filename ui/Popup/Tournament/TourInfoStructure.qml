import QtQuick
import Kit

// The flights of a multi-day tournament, over its details tab.
Panel {
    behaviour: "MttStructure"
    color: Theme.page

    Label { x: Theme.margin; width: parent.width - x - 88; height: 80; term: "mtt_info_structure"; role: Theme.Heading }
    IconButton { objectName: "_buttonClose"; x: parent.width - width - Theme.gap; y: 8; icon: "close" }
    RecyclingList {
        objectName: "_list"
        y: 80
        width: parent.width
        height: parent.height - y
        sidePadding: Theme.margin
        spacing: 8
        rowSize: 112
        emptyTerm: "mtt_info_no_flights"
    }
}
