import QtQuick
import Kit

Tappable {
    id: button

    property int kind: Theme.Secondary
    property bool compact: false
    property alias label: label
    property alias text: label.text
    property alias term: label.term
    property alias labelName: label.objectName
    property alias icon: icon.name
    // A money mark ("jewel", "gold" ...) before the label, for a price: the same drawing as beside every balance.
    property alias mark: mark.sprite
    // Multiplies the surface, its border and the mark, as a greyed-out button is drawn; transparent leaves them.
    property color tint: "transparent"
    property color textColor: !interactable ? Theme.muted : kind === Theme.Primary ? Theme.textOnGold : Theme.text
    readonly property real iconRoom: icon.name || mark.sprite ? icon.size + (label.text ? 10 : 0) : 0

    implicitWidth: Math.max(compact ? 148 : 200, Math.ceil(label.implicitWidth) + iconRoom + 2 * Theme.margin)
    implicitHeight: compact ? Theme.touchSize + 4 : Theme.buttonHeight
    radius: compact ? Theme.smallRadius : Theme.radius
    fill: tinted(kind === Theme.Outline || kind === Theme.Ghost ? Theme.clear
        : interactable ? [Theme.raised, Theme.gold, Theme.green, Theme.red][kind] : Theme.raised)
    border.color: tinted(Theme.line)
    border.width: kind === Theme.Outline ? 2 : 0

    function tinted(color) {
        return tint.a < 1 ? color : Qt.rgba(color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a)
    }

    Icon {
        id: icon
        x: (button.width - button.iconRoom - label.contentWidth) / 2
        height: button.height
        size: button.compact ? 30 : 36
        color: button.kind === Theme.Outline && button.interactable ? Theme.gold : button.textColor
    }
    Mark {
        id: mark
        x: icon.x
        width: icon.size
        height: width
        anchors.verticalCenter: parent.verticalCenter
        visible: sprite !== ""
        sprite: ""
        tint: button.tint
        opacity: button.interactable ? 1 : 0.5
    }
    Label {
        id: label
        x: Theme.gap + button.iconRoom
        width: button.width - x - Theme.gap
        height: button.height
        role: Theme.Strong
        size: button.compact ? 24 : 28
        color: button.textColor
        centered: true
        fit: true
    }
}
