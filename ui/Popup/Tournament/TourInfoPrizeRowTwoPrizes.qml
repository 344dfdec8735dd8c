import QtQuick
import Kit

// A band of places that wins two prizes, side by side.
TourInfoPrizeRow {
    twoPrizes: true
}
