import QtQuick
import Kit

// An icon on a round badge, in one colour on a faint wash of it: what a thing is, where a word would crowd the row.
Rectangle {
    id: badge

    property string behaviour
    property string icon
    property color iconColor: Theme.text
    property int size: 40

    implicitWidth: size
    implicitHeight: size
    radius: height / 2
    color: Qt.rgba(iconColor.r, iconColor.g, iconColor.b, 0.2)

    Icon { anchors.centerIn: parent; name: badge.icon; size: Math.round(badge.height * 0.66); color: badge.iconColor }
}
