import QtQuick
import Kit

// A tick that a tap only asks for: the server's answer sets it.
Tappable {
    property alias term: box.term
    property alias toggleName: box.objectName

    width: Math.min(box.implicitWidth + 8, 336)
    height: 52
    visible: false

    CheckBox { id: box; anchors.fill: parent; enabled: false; label.role: Theme.Caption }
}
