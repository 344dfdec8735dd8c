import QtQuick
import "../Table"
import Kit

// A table process of the desktop edition: one table, and no lobby.
Node {
    width: Theme.screenWidth
    height: Theme.screenHeight

    GameRoom {}
}
