import QtQuick
import Kit

// A short label of a seat, centred on (centreX, centreY) and never wider than the seat.
Rectangle {
    id: tag

    property string behaviour
    property alias label: label
    property real centreX: 0
    property real centreY: 0
    property real maxWidth: 156
    property real padding: 12

    x: Math.round(centreX - width / 2)
    y: centreY - height / 2
    width: Math.min(Math.ceil(label.implicitWidth) + 2 * padding, maxWidth)
    height: 28
    radius: height / 2
    color: Theme.card

    Label {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, tag.maxWidth - 6)
        role: Theme.Small
        centered: true
        fit: true
        minimumPixelSize: 16
        color: Qt.colorEqual(tag.color, Theme.gold) ? Theme.textOnGold : Theme.text
    }
}
