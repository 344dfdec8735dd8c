import QtQuick
import Kit

// An Open-face score, framed in a player's colour.
Rectangle {
    property string sprite
    property alias scoreName: score.objectName

    width: 64
    height: 44
    radius: 10
    color: Theme.page
    border.color: sprite === "result_back_green" ? Theme.tagCall : sprite === "result_back_blue" ? Theme.tagBet : Theme.gold
    border.width: 3

    Label { id: score; anchors.fill: parent; anchors.margins: 4; role: Theme.Strong; size: 22; centered: true; fit: true }
}
