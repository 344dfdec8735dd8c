import QtQuick
import Kit

// Over the empty table, before the first hand.
Node {
    behaviour: "TournamentStartNoticePopup"
    anchors.fill: parent

    Panel {
        id: plate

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

    SequentialAnimation {
        objectName: "TounamentStart"

        ParallelAnimation {
            NumberAnimation { target: plate; property: "opacity"; from: 0; to: 1; duration: 250 }
            NumberAnimation { target: plate; property: "scale"; from: 0.8; to: 1; duration: 300; easing.type: Easing.OutBack }
        }
    }
    SequentialAnimation {
        objectName: "TounamentEnd"

        ParallelAnimation {
            NumberAnimation { target: plate; property: "opacity"; to: 0; duration: 300 }
            NumberAnimation { target: plate; property: "scale"; to: 1.15; duration: 300; easing.type: Easing.InCubic }
        }
    }
}
