import QtQuick
import Kit

// A red count, or a dot while it has no text.
Rectangle {
    property string behaviour
    property alias label: label
    property alias text: label.text

    implicitWidth: Math.max(implicitHeight, label.implicitWidth + 16)
    implicitHeight: label.text ? 32 : 16
    radius: height / 2
    color: Theme.badge

    Label { id: label; anchors.centerIn: parent; role: Theme.Small }
}
