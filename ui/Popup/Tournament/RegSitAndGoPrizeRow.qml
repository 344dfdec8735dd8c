import QtQuick
import Kit

// A paid place of a sit-and-go and its prize.
Panel {
    property bool odd: false

    behaviour: "gridItem_Info_Prize_SNG"
    height: 72
    color: odd ? Theme.card : Theme.clear
    radius: Theme.smallRadius

    Label { objectName: "_textRank"; x: 16; width: 96; height: parent.height; role: Theme.Strong; centered: true }
    Row {
        x: parent.width - width - Theme.margin
        height: parent.height
        spacing: 8
        Mark { objectName: "_imageChips"; anchors.verticalCenter: parent.verticalCenter; width: 28; height: 28 }
        Label { objectName: "_textChips"; height: parent.height; role: Theme.Strong; color: Theme.gold }
    }
}
