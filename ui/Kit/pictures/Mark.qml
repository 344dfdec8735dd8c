import QtQuick
import Kit

// The mark beside an amount: "gold", "jewel", "chip", "club_chip" or "ticket".
Picture {
    implicitWidth: 30
    implicitHeight: 30
    atlas: "mark"
    sprite: "gold"
}
