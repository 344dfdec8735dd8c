import QtQuick
import Kit

// A capsule that is gold while it is on: a filter, a preset.
Toggle {
    id: toggle

    property alias label: label
    property alias text: label.text
    property alias term: label.term

    implicitWidth: Math.max(96, Math.ceil(label.implicitWidth) + 2 * Theme.margin)
    implicitHeight: Theme.touchSize
    radius: height / 2
    fill: checked ? Theme.gold : Theme.raised

    Label {
        id: label
        x: 8
        width: toggle.width - 2 * x
        height: toggle.height
        role: Theme.Strong
        size: 24
        color: toggle.checked ? Theme.textOnGold : Theme.secondary
        centered: true
        fit: true
    }
}
