import QtQuick
import Kit

// A player in the pot, with their cards and their chance.
Card {
    id: player

    property bool own: false

    behaviour: "gridItem_AII_UserInfo"
    implicitWidth: 190
    implicitHeight: 140
    radius: Theme.smallRadius
    color: Theme.page
    visible: false

    Label { objectName: "_textUserNick"; x: 8; y: 6; width: parent.width - 16; height: 30; role: Theme.Caption; centered: true }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        spacing: 2

        Repeater { model: 4; CardView { objectName: "_imageHoleCard"; width: 43 } }
    }
    Label {
        objectName: "_textUserWinProb"
        x: 6
        y: 104
        width: parent.width - 12
        height: 30
        role: Theme.Strong
        size: 22
        color: player.own ? Theme.positive : Theme.text
        centered: true
        fit: true
    }
}
