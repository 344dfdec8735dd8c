import QtQuick
import Kit
import "desktop"

// Lies over the lobby, and is not drawn while no table is open.
Panel {
    objectName: "GameRoom"
    behaviour: "GameTableController"
    width: Theme.screenWidth
    height: Theme.screenHeight

    // Takes whatever the tables let through.
    TouchArea { objectName: "_swipeArea"; anchors.fill: parent; takesWheel: true }
    Node {
        objectName: "_renderTableRoot"
        anchors.fill: parent

        // Moves to the table in front.
        Row {
            objectName: "_transformMultiTableButtons"
            spacing: 10

            MultiTableButton {}
            MultiTableButton {}
            MultiTableButton {}
            MultiTableButton {}
        }
        // A desktop table process's window buttons, in place of the bar.
        WindowButtons { objectName: "_transformWindowButtons" }
    }
    Panel { objectName: "_imageFade"; anchors.fill: parent; color: "black"; visible: false }
}
