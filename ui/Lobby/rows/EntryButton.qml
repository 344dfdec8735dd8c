import QtQuick
import Kit

// A tournament's one action, with its price below while there is one to pay.
Tappable {
    id: button

    property alias label: caption
    // A plain action (watching) is outlined: filled like a hovered row, it would vanish into one.
    readonly property bool outlined: Qt.colorEqual(fill, Theme.raised)
    readonly property color textColor: Qt.colorEqual(fill, Theme.gold) ? Theme.textOnGold : Theme.text

    objectName: "_btnRegistering"
    height: 76
    fill: Theme.gold
    color: Theme.touched(outlined ? Theme.clear : fill, hovered, pressed)
    border.color: Theme.line
    border.width: outlined ? 2 : 0

    Column {
        anchors.centerIn: parent
        width: button.width - 16

        Label { id: caption; width: parent.width; role: Theme.Strong; size: 24; color: button.textColor; centered: true; fit: true }
        Label { objectName: "_textBuyIn"; width: parent.width; size: 18; color: button.textColor; centered: true }
    }
}
