import QtQuick
import "../Lobby"
import "../Table"
import Kit

Node {
    width: Theme.screenWidth
    height: Theme.screenHeight

    Lobby { anchors.fill: parent }
    GameRoom {}
}
