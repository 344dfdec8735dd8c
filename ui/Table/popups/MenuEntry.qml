import QtQuick
import QtQuick.Layouts
import Kit

Tappable {
    id: entry

    property alias label: label
    property alias term: label.term
    property alias icon: icon.name
    property alias noteName: note.objectName
    property color tint: Theme.secondary

    Layout.fillWidth: true
    implicitHeight: Theme.buttonHeight

    Icon { id: icon; x: 20; height: entry.height; size: 36; color: entry.interactable ? entry.tint : Theme.muted }
    Column {
        x: 76
        width: entry.width - x - Theme.gap
        anchors.verticalCenter: parent.verticalCenter

        Label { id: label; width: parent.width; role: Theme.Strong; fit: true; color: entry.interactable ? Theme.text : Theme.muted }
        Label { id: note; width: parent.width; role: Theme.Caption; color: Theme.countdown; visible: false }
    }
}
