import QtQuick
import Kit

// An entry of the ranking: place, flag and name, then the stack, "Finished", or the prizes won. A place that wins two
// prizes takes the wide form (TourInfoEntryRowTwoPrizes), which puts them side by side.
Panel {
    id: row

    property bool odd: false
    property bool twoPrizes: false

    behaviour: "gridItem_Info_Entry"
    implicitHeight: prizes.height > 40 ? prizes.height + 20 : 72
    color: odd ? Theme.card : Theme.clear
    radius: Theme.smallRadius

    Label { objectName: "_textRank"; x: 8; width: 72; height: 72; role: Theme.Strong; centered: true; fit: true }
    Flag { objectName: "_imageFlag"; x: 88; y: (72 - height) / 2 }
    Label { objectName: "_textNickname"; x: 140; width: right.x - x - Theme.gap; height: 72; fit: true }
    Item {
        id: right
        x: row.width - width - Theme.gap
        width: Math.max(chips.width, prizes.width)
        height: row.height

        Row {
            id: chips
            x: parent.width - width
            height: 72
            spacing: 6

            Mark { objectName: "_goChipIcon"; anchors.verticalCenter: parent.verticalCenter; sprite: "chip"; width: 24; height: 24 }
            Label { objectName: "_textChips"; height: 72; role: Theme.Strong }
        }
        Grid {
            id: prizes
            x: parent.width - width
            y: Math.round((row.height - height) / 2)
            columns: row.twoPrizes ? 2 : 1
            columnSpacing: 2 * Theme.gap
            horizontalItemAlignment: Grid.AlignRight

            TournamentPrize { objectName: "_prize1"; ticketWidth: row.twoPrizes ? 0 : 260; visible: false }
            TournamentPrize { objectName: "_prize2"; visible: false }
        }
    }
}
