import QtQuick
import Kit

CardButton {
    id: tile

    property alias term: title.term
    property string suit
    property string buyIn

    implicitWidth: 216
    implicitHeight: 200

    Picture { x: parent.width - width - 18; y: 18; width: 72; height: 72; opacity: 0.2; sprite: "suit/" + tile.suit }
    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20; bottomMargin: 14 }
        spacing: 2

        Label { id: title; width: parent.width; height: 40; role: Theme.Heading; fit: true }
        Label { objectName: "_textStake"; width: parent.width; height: 34; role: Theme.Strong; color: Theme.gold }
        Label {
            objectName: "_textBuyIn"
            width: parent.width
            height: 30
            role: Theme.Caption
            color: Theme.text
            fit: true
            text: tile.buyIn ? Terms.get("common_buy-in") + " " + tile.buyIn : ""
        }
    }
}
