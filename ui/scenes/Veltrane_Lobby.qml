import QtQuick
import Kit
import "../Table"

Panel {
    anchors.fill: parent
    color: Theme.page

    GameRoom {}
}
