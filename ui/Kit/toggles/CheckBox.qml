import QtQuick
import Kit

Toggle {
    id: toggle

    property alias label: label
    property alias text: label.text
    property alias term: label.term
    property alias icon: icon.name

    implicitWidth: label.text ? label.x + Math.ceil(label.implicitWidth) + Theme.gap : icon.size
    implicitHeight: Theme.touchSize
    color: Theme.clear

    Icon {
        id: icon
        height: toggle.height
        name: toggle.checked ? "check_box" : "check_box_outline_blank"
        size: 44
        color: Theme.touched(toggle.checked ? Theme.gold : Theme.secondary, toggle.hovered, toggle.pressed)
    }
    Label { id: label; x: icon.size + Theme.gap; width: toggle.width - x; height: toggle.height; fit: true }
}
