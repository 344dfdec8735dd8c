import QtQuick
import Kit

// A short text in a capsule, after an optional icon or sprite: a balance, a tag, a countdown.
Rectangle {
    id: pill

    property string behaviour
    property alias label: label
    property alias text: label.text
    property alias term: label.term
    property alias role: label.role
    property alias textColor: label.color
    property string icon
    property string sprite
    readonly property bool marked: icon !== "" || sprite !== ""

    implicitWidth: label.x + Math.ceil(label.implicitWidth) + height * 0.36
    implicitHeight: label.size + 16
    radius: height / 2
    color: Theme.raised

    Loader {
        x: pill.height * 0.2
        anchors.verticalCenter: parent.verticalCenter
        active: pill.marked
        sourceComponent: Item {
            width: Math.round(pill.height * 0.68)
            height: width

            Icon { name: pill.icon; size: parent.width; color: label.color }
            Picture { anchors.fill: parent; sprite: pill.sprite }
        }
    }
    Label {
        id: label
        x: pill.height * (pill.marked ? 1.06 : 0.36)
        width: pill.width - x - pill.height * 0.2
        height: pill.height
        role: Theme.Strong
        size: role === Theme.Strong ? 24 : Theme.fontSize(role)
        color: Qt.colorEqual(pill.color, Theme.gold) ? Theme.textOnGold
             : role === Theme.Caption ? Theme.secondary : Theme.text
    }
}
