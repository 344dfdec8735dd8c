import QtQuick
import Kit

CardButton {
    id: row

    behaviour: "ProfileFlagRow"
    implicitHeight: 96
    radius: Theme.smallRadius
    fill: Theme.raised

    Flag { objectName: "_imageFlag"; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; width: 52; height: 39 }
    Label { objectName: "_textCountryName"; x: 100; width: row.width - x - 72; height: row.height; role: Theme.Strong }
    Icon { objectName: "_goCheck"; x: row.width - 60; height: row.height; name: "check_circle"; size: 36; color: Theme.gold; visible: false }
}
