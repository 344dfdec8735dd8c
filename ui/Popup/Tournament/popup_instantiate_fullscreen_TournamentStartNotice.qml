import QtQuick
import Kit

// Over the empty table, before the first hand.
Node {
    behaviour: "TournamentStartNoticePopup"
    anchors.fill: parent

    Panel {
        anchors.centerIn: parent
        width: 420
        height: 300
        radius: Theme.dialogRadius
        color: Theme.plate

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap

            Label { anchors.horizontalCenter: parent.horizontalCenter; term: "mtt_start_soon"; role: Theme.Heading }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 2

                Repeater {
                    model: 4
                    Picture { objectName: "_imageRemainTimeSec"; width: 64; height: 96; atlas: "result" }
                }
            }
            Label { objectName: "_textRemainTime"; anchors.horizontalCenter: parent.horizontalCenter; role: Theme.Caption; color: Theme.secondary }
        }
    }
}
