import QtQuick
import Kit
import "../seats"

// Frames the card that made an insurance pay.
Rectangle {
    radius: width * 0.12
    color: Theme.clear
    border.color: Theme.badge
    border.width: 4

    SeatTag { centreX: parent.width / 2; centreY: parent.height; height: 24; padding: 8; color: Theme.badge; label.term: "seat_outs_card" }
}
