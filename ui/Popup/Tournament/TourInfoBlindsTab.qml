import QtQuick
import Kit

// The blind structure.
Node {
    id: tab

    component Heading: Label { height: 48; role: Theme.Caption; color: Theme.secondary; centered: true; fit: true }

    behaviour: "Information_BlindPanel"

    Row {
        id: heading
        x: Theme.margin
        width: parent.width - 2 * Theme.margin

        Heading { width: heading.width * 0.14; term: "mtt_blinds_level" }
        Heading { width: heading.width * 0.34; term: "mtt_info_blinds" }
        Heading { width: heading.width * 0.18; term: "mtt_info_ante" }
        Heading { width: heading.width * 0.14; term: "mtt_info_timebank" }
        Heading { width: heading.width * 0.2; term: "mtt_info_duration" }
    }
    RecyclingList {
        objectName: "_list"
        y: heading.height
        width: parent.width
        height: parent.height - y
        sidePadding: Theme.margin
        rowSize: 64
        emptyTerm: "mtt_info_no_blinds"
        emptyIcon: "stairs"
    }
}
