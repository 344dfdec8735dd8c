import QtQuick
import "rows"
import Kit

// The games of one of the player's clubs, for the in-table list; the club is chosen from a drop-down.
Node {
    id: panel

    behaviour: "TableList_ClubPanel"

    Card {
        id: chooser
        x: Theme.margin
        y: Theme.gap
        width: panel.width - 2 * Theme.margin
        implicitHeight: Theme.buttonHeight

        Label { objectName: "_textClubName"; x: Theme.margin; width: chip.x - x - Theme.gap; height: parent.height; role: Theme.Strong }
        Row {
            id: chip
            x: arrow.x - width - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Mark { sprite: "club_chip"; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "_textClubChip"; height: 36; role: Theme.Strong; color: Theme.gold }
        }
        IconButton { id: arrow; objectName: "_buttonArrow"; x: parent.width - width - 8; anchors.verticalCenter: parent.verticalCenter; icon: "expand_more" }
    }
    RecyclingList {
        objectName: "_scroll"
        x: Theme.margin
        y: chooser.y + chooser.height + Theme.gap
        width: panel.width - 2 * Theme.margin
        height: panel.height - y
        emptyTerm: "club_home_no_games"
        emptyIcon: "style"
    }
    Card {
        objectName: "_goDropDown"
        x: chooser.x
        y: chooser.y + chooser.height + 4
        width: chooser.width
        implicitHeight: choices.height + 2 * Theme.gap
        visible: false
        color: Theme.raised

        Column {
            id: choices
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
            spacing: 8
            Item {
                width: choices.width
                implicitHeight: dropDownClose.height

                IconButton { id: dropDownClose; objectName: "_buttonDropDownClose"; x: parent.width - width; icon: "close"; iconColor: Theme.secondary }
            }
            Repeater {
                model: 5
                ClubSelectRow { objectName: "_clubSelect"; width: choices.width; visible: false }
            }
        }
    }
}
