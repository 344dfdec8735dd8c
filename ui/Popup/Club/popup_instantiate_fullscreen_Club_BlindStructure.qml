import QtQuick
import Kit

// The blind levels of a club tournament's standard or turbo structure.
Page {
    behaviour: "ClubBlindStructurePopup"
    titleTerm: "clubgame_blind_structure"

    component Heading: Label { height: 48; role: Theme.Caption; color: Theme.secondary; centered: true; fit: true }

    Segments {
        id: speeds
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * Theme.margin

        Segment { objectName: "_toggleStandard"; term: "clubgame_speed_standard"; checked: true }
        Segment { objectName: "_toggleTurbo"; term: "clubgame_speed_turbo" }
    }
    Row {
        id: heading
        x: Theme.margin
        y: speeds.y + speeds.height + Theme.gap
        width: parent.width - 2 * Theme.margin

        Heading { width: heading.width * 0.14; term: "mtt_blinds_level" }
        Heading { width: heading.width * 0.34; term: "mtt_info_blinds" }
        Heading { width: heading.width * 0.18; term: "mtt_info_ante" }
        Heading { width: heading.width * 0.14; term: "mtt_info_timebank" }
        Heading { width: heading.width * 0.2; term: "mtt_info_duration" }
    }
    RecyclingList {
        objectName: "_scroll"
        y: heading.y + heading.height
        width: parent.width
        height: parent.height - y
        sidePadding: Theme.margin
        rowSize: 64
        emptyTerm: "mtt_info_no_blinds"
        emptyIcon: "stairs"
    }
}
