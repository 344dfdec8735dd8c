import QtQuick
import Kit

// An action to tick ahead of the turn.
Toggle {
    id: box

    property alias label: label
    property alias term: label.term
    // One of the five places of the parent's width, all alike.
    property int place
    readonly property int pitch: 136

    x: place * pitch
    width: pitch - 8
    height: 92
    fill: checked ? Theme.raised : Theme.card
    border.color: checked ? Theme.gold : Theme.line
    border.width: 2

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        name: box.checked ? "check_box" : "check_box_outline_blank"
        size: 28
        color: box.checked ? Theme.gold : Theme.muted
    }
    Label {
        id: label
        x: 6
        y: 36
        width: box.width - 2 * x
        height: 50
        role: Theme.Small
        size: 20
        color: box.checked ? Theme.text : Theme.secondary
        centered: true
        wrapMode: Text.Wrap
        lineHeight: 0.9
    }
}
