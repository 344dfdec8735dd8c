import QtQuick
import Kit

Rectangle {
    property string behaviour: "DealerButton"

    width: 32
    height: 32
    visible: false
    radius: 16
    color: Theme.cardFace
    border.color: Theme.shade
    border.width: 1

    Label { anchors.centerIn: parent; text: "D"; role: Theme.Small; font.weight: Font.Bold; color: Theme.suitBlack }
}
