import QtQuick
import QtQuick.Layouts
import Kit

// A Card that can be tapped: a list row, a tile.
Tappable {
    property bool highlighted: false

    Layout.fillWidth: true
    implicitWidth: Theme.screenWidth - 2 * Theme.margin
    implicitHeight: Theme.rowHeight
    radius: Theme.radius
    fill: Theme.card
    opacity: interactable ? 1 : Theme.disabledOpacity
    border.color: Theme.gold
    border.width: highlighted ? 2 : 0
}
