import QtQuick
import Kit

// One destination of a NavBar: an icon above its caption.
Toggle {
    id: tab

    property alias label: label
    property alias text: label.text
    property alias term: label.term
    property alias icon: icon.name

    implicitWidth: 200
    implicitHeight: 106
    radius: 0

    Icon { id: icon; y: 14; width: tab.width; size: 46; color: label.color }
    Label {
        id: label
        y: 62
        width: tab.width
        role: Theme.Strong
        size: 22
        color: tab.checked ? Theme.gold : Theme.secondary
        centered: true
    }
}
