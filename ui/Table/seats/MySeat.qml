import QtQuick
import Kit

// The player's own seat: larger, with the cards to its right, the times to its left and the notes above it.
Seat {
    visible: false
    radius: 52
    noteY: -94
    timer.time.centreX: -124
    timer.time.centreY: 76
    panel.inward: 1
    panel.plate.width: 160
    panel.callTime.centreX: -124
    panel.callTime.centreY: 76
    cards.fanX: cards.cardCount > 2 ? 212 : 180
    cards.fanY: cards.cardCount > 2 ? -2 : -6
    cards.cardWidth: cards.cardCount > 2 ? 88 : 96
    cards.step: cards.cardCount > 2 ? 54 : 82
    cards.tilt: cards.cardCount > 2 ? 0 : 7
}
