import QtQuick
import QtQuick.Layouts
import Kit

// The top of a club's home: the mark, name, ID and notice, and the balances under them.
Card {
    id: header

    // The second balance: the club's pool for hosts, an agent's credit.
    property bool showsClubChips: false
    property string clubChipTerm: "club_home_club_chips"
    property alias chipExtras: chipExtras.data

    implicitHeight: column.implicitHeight + 2 * 20

    VStack {
        id: column
        x: 20
        y: 20
        width: header.width - 2 * x
        spacing: Theme.gap

        Item {
            Layout.fillWidth: true
            implicitHeight: 96

            ClubMark { id: mark; size: 96 }
            Label {
                objectName: "_textClubName"
                x: mark.width + 20
                y: 4
                width: parent.width - x
                height: 44
                role: Theme.Title
            }
            Label {
                objectName: "_textClubID"
                x: mark.width + 20
                y: 52
                width: parent.width - x
                height: 36
                role: Theme.Caption
            }
        }
        LongText { objectName: "_textNotice"; maxHeight: 110 }
        EqualRow {
            objectName: "_chipCards"
            Card {
                implicitHeight: 88
                color: Theme.raised

                Label { x: 16; y: 8; width: parent.width - 32; height: 30; term: "club_home_my_chips"; role: Theme.Caption }
                Row {
                    x: 16
                    y: 42
                    spacing: 8
                    Mark { sprite: "club_chip"; width: 30; height: 30; anchors.verticalCenter: parent.verticalCenter }
                    Label { objectName: "_userChip"; height: 38; role: Theme.Strong; color: Theme.gold }
                }
            }
            Card {
                implicitHeight: 88
                color: Theme.raised
                visible: header.showsClubChips

                Label { x: 16; y: 8; width: parent.width - 32; height: 30; term: header.clubChipTerm; role: Theme.Caption }
                Row {
                    x: 16
                    y: 42
                    spacing: 8
                    Mark { sprite: "club_chip"; width: 30; height: 30; anchors.verticalCenter: parent.verticalCenter }
                    Label { objectName: "_textClubChip"; height: 38; role: Theme.Strong; color: Theme.gold }
                }
                Row { id: chipExtras; x: parent.width - width - 10; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }
}
