import QtQuick
import Kit

Tappable {
    property alias label: label

    width: parent ? (parent.width - 2 * Theme.gap) / 3 : 0
    height: parent ? (parent.height - 2 * Theme.gap) / 3 : 0
    fill: Theme.raised

    Label {
        id: label
        anchors.fill: parent
        anchors.margins: Theme.gap
        size: 24
        centered: true
        wrapMode: Text.Wrap
        fontSizeMode: Text.Fit
    }
}
