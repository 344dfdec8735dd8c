import QtQuick
import Kit

CardButton {
    id: row

    property bool inUnion: false

    behaviour: "gridItem_TableList_clubSelectItem"
    implicitHeight: Theme.buttonHeight
    fill: inUnion ? Theme.bannerStart : Theme.card

    Label { objectName: "_textClubName"; x: Theme.margin; width: count.x - x - Theme.gap; height: row.height; role: Theme.Strong }
    Pill {
        id: count
        objectName: "_textTableCount"
        x: row.width - width - Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        icon: "view_list"
    }
}
