import QtQuick
import Kit

// A sit-and-go's seats are still filling; the table shows who has come.
Node {
    behaviour: "TournamentStandByPopup"
    anchors.fill: parent

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        // Above the table's line of blinds, which shows through while the seats fill.
        y: parent.height * 0.38
        width: 440
        height: 150
        radius: Theme.dialogRadius
        color: Theme.plate

        Column {
            anchors.centerIn: parent
            spacing: 4

            Label { anchors.horizontalCenter: parent.horizontalCenter; term: "sng_waiting_players"; role: Theme.Strong }
            Label { objectName: "_textStartDate"; anchors.horizontalCenter: parent.horizontalCenter; role: Theme.Heading; color: Theme.gold }
        }
    }
}
