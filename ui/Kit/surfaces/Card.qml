import QtQuick
import QtQuick.Layouts
import Kit

// The surface of a row or a group. For one that can be tapped, use CardButton.
Rectangle {
    property string behaviour
    property bool highlighted: false

    Layout.fillWidth: true
    implicitWidth: Theme.screenWidth - 2 * Theme.margin
    implicitHeight: Theme.rowHeight
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.gold
    border.width: highlighted ? 2 : 0
}
