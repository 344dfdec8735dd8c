import QtQuick
import QtQuick.Layouts
import Kit

// One line of a menu: an icon, a caption and room for a badge.
Tappable {
    id: item

    property alias icon: icon.name
    property alias term: label.term
    property alias badgeName: badge.objectName

    Layout.fillWidth: true
    implicitWidth: 400
    implicitHeight: Theme.buttonHeight

    Icon { id: icon; x: 20; height: item.height; size: 40; color: Theme.gold }
    Label { id: label; x: 84; width: badge.x - x - Theme.gap; height: item.height; role: Theme.Strong; size: 28 }
    Badge { id: badge; x: item.width - width - 20; anchors.verticalCenter: parent.verticalCenter; visible: false }
}
