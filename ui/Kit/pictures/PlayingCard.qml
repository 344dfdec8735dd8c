import QtQuick
import Kit

// A card by its sprite name, such as "spade_ace_variation_0" or "card_back_variation_1". It fills any size.
Picture {
    property bool dimmed: false

    implicitWidth: 72
    implicitHeight: Math.round(width * 1.4)
    atlas: dimmed ? "card_dimmed" : "card"
}
