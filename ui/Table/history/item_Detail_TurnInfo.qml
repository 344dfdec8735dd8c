import QtQuick
import QtQuick.Layouts
import Kit

Card {
    behaviour: "gridItem_HandHistory_TurnInfo"
    implicitHeight: 88
    radius: Theme.smallRadius
    color: Theme.raised

    Label { objectName: "_textTurn"; x: 20; y: 10; width: hand.x - x - Theme.gap; height: 36; role: Theme.Strong }
    HStack {
        x: 20
        y: 48
        width: hand.x - x - Theme.gap
        height: 28
        spacing: 8

        Label { visible: pot.text !== ""; term: "action_pot"; role: Theme.Caption }
        Label { id: pot; objectName: "_textChangeMoney"; visible: text !== ""; role: Theme.Caption; color: Theme.gold }
        Label { objectName: "_textNick"; Layout.fillWidth: true; role: Theme.Caption }
    }
    CardLine { id: hand; x: board.x - width - 16; y: board.y; name: "_handCard"; count: 4; cardWidth: 44 }
    CardLine { id: board; x: parent.width - width - 16; y: 13; name: "_comCard"; cardWidth: 44 }
}
