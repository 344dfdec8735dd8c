import QtQuick
import Kit

// A place of the ranking at the table, laid out as an entry of the information's ranking; the player's own row is
// drawn in the highlight colour.
TourInfoEntryRow {
    behaviour: "gridItem_TournamentRankingListItem"
}
