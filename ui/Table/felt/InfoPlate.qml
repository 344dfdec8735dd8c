import QtQuick
import Kit

// A darker patch of felt around texts of that size.
Rectangle {
    property real textWidth
    property real textHeight

    width: Math.ceil(textWidth) + 28
    height: textHeight + 10
    radius: 16
    color: textWidth > 0 ? Theme.shade : Theme.clear
}
