import QtQuick
import Kit

// A band of places and what each of them wins. A band that wins two prizes takes the wide form
// (TourInfoPrizeRowTwoPrizes), which puts them side by side.
Panel {
    id: row

    property bool odd: false
    property bool twoPrizes: false

    behaviour: "gridItem_Info_Prize"
    implicitHeight: Math.max(72, prizes.height + 20)
    color: odd ? Theme.card : Theme.clear
    radius: Theme.smallRadius

    Label { objectName: "_textRank"; x: Theme.gap; width: 200; height: 72; role: Theme.Strong; fit: true }
    Grid {
        id: prizes
        x: row.width - width - Theme.gap
        y: Math.round((row.height - height) / 2)
        columns: row.twoPrizes ? 2 : 1
        columnSpacing: 2 * Theme.gap
        horizontalItemAlignment: Grid.AlignRight

        TournamentPrize { objectName: "_prize1"; ticketWidth: row.twoPrizes ? 0 : 280; visible: false }
        TournamentPrize { objectName: "_prize2"; visible: false }
    }
}
