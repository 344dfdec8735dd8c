import QtQuick
import Kit

// Lies over the empty board, and leaves the seats and buttons free.
Panel {
    behaviour: "TournamentBreakTimePopup"
    width: 320
    height: 176
    radius: Theme.dialogRadius
    color: Theme.plate
    visible: false

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "local_cafe"; size: 32; color: Theme.secondary }
            Label { term: "clubgame_break"; role: Theme.Heading }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: 2
                Picture { objectName: "_imageRemainTimeMin"; width: 40; height: 60; atlas: "result" }
            }
            Label { anchors.verticalCenter: parent.verticalCenter; anchors.verticalCenterOffset: -10; text: ":"; role: Theme.Display; color: Theme.gold }
            Repeater {
                model: 2
                Picture { objectName: "_imageRemainTimeSec"; width: 40; height: 60; atlas: "result" }
            }
        }
    }
}
