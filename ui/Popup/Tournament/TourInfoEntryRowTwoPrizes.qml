import QtQuick
import Kit

// An entry of the ranking whose place wins two prizes, side by side.
TourInfoEntryRow {
    twoPrizes: true
}
