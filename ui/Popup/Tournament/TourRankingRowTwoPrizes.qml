import QtQuick
import Kit

// A place of the ranking at the table that wins two prizes, side by side.
TourInfoEntryRow {
    behaviour: "gridItem_TournamentRankingListItem"
    twoPrizes: true
}
