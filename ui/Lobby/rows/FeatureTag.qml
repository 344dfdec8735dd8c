import QtQuick
import Kit

// A rule of a table or tournament that no icon would explain.
Pill {
    objectName: "_goIcon"
    anchors.verticalCenter: parent.verticalCenter
    height: 28
    visible: false
    role: Theme.Small
    textColor: Theme.secondary
}
