import QtQuick
import Kit

// Swallows presses, hover and wheel meant for whatever lies under it. Its Button handle reports taps.
Rectangle {
    id: blocker

    property string behaviour
    signal clicked

    anchors.fill: parent
    color: Theme.clear

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onClicked: blocker.clicked()
        onWheel: wheel => wheel.accepted = true
    }
}
