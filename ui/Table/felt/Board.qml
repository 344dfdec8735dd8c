import QtQuick
import Kit

// Five cards as tall as the parent, in the same columns on every board.
Node {
    id: board

    anchors.fill: parent

    Repeater {
        model: 5

        Rectangle {
            required property int index

            x: Math.round(board.width * (index + 0.5) / 5 - width / 2)
            width: Math.round(board.height / 1.4)
            height: board.height
            radius: width * 0.12
            color: Qt.alpha(Theme.page, 0.16)
        }
    }
    Repeater {
        model: 5

        CardView {
            required property int index

            objectName: "BoardCard"
            behaviour: "CommunityCard"
            x: Math.round(board.width * (index + 0.5) / 5 - width / 2)
            width: Math.round(board.height / 1.4)
            height: board.height
            visible: false
        }
    }
}
