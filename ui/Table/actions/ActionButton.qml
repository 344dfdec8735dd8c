import QtQuick
import Kit

// A button of the action row: a label, and under it the amount if there is one.
Tappable {
    id: button

    // The name of a theme colour.
    property string tone: "raised"
    property alias label: label
    property alias amountLabel: amount
    property alias amount: amount.text
    readonly property color ink: !interactable ? Theme.muted : tone === "gold" ? Theme.textOnGold : Theme.text

    height: 108
    radius: Theme.radius
    fill: interactable ? Theme[tone] : Theme.raised

    Column {
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 2 * x

        Label { id: label; objectName: "_textAction"; width: parent.width; role: Theme.Strong; size: 30; color: button.ink; centered: true; fit: true }
        Label {
            id: amount
            width: parent.width
            visible: text !== ""
            role: Theme.Strong
            size: 28
            minimumPixelSize: 16
            color: button.tone === "gold" ? button.ink : Theme.callAmount
            centered: true
            fit: true
        }
    }
}
