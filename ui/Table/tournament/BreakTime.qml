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

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "local_cafe"; size: 32; color: Theme.secondary }
            Label { term: "clubgame_break"; role: Theme.Heading }
        }
        Label { objectName: "_textRemainTime"; width: 280; role: Theme.Display; color: Theme.gold; centered: true }
    }
}
