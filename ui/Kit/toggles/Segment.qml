import QtQuick
import Kit

// One choice of a Segments.
Chip {
    implicitHeight: 56
    radius: 13
    fill: checked ? Theme.line : Theme.clear
    label.color: checked ? Theme.text : Theme.secondary
}
