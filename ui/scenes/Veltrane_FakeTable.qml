import QtQuick
import QtQuick.Layouts
import ".."
import "../Table"
import Kit

// For developers only, so its texts are not translated.
Node {
    width: Theme.screenWidth
    height: Theme.screenHeight

    GameRoom {}
    Node {
        behaviour: "TestProtocolManager"
        anchors.fill: parent

        Node {
            objectName: "_console"
            anchors.fill: parent
            visible: false

            DebugConsole {}
        }
        // Over the multi-table bar, which has no button for this table.
        Panel {
            x: 88
            y: 16
            width: parent.width - 2 * x
            height: 84

            EqualRow {
                y: 6
                width: parent.width
                height: Theme.touchSize + 4

                Button { objectName: "_buttonTests"; text: "Tests"; icon: "science"; compact: true }
                Button { objectName: "_buttonTurn"; text: "Turn"; compact: true }
                Button { objectName: "_buttonRiver"; text: "River"; compact: true }
                Button { text: "Hands"; compact: true; onClicked: hands.visible = true }
            }
        }
        BottomSheet {
            objectName: "_testSheet"
            title: "Tests"
            visible: false

            Grid { objectName: "_testGrid"; columns: 3; spacing: Theme.gap }
        }
    }
    HandTest { id: hands; visible: false }
}
