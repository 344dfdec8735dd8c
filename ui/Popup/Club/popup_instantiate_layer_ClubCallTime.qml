import QtQuick
import Kit

// A viewer who does not take a seat within the minute leaves the table. The seats stay free to tap meanwhile.
Node {
    behaviour: "ClubHomeGameCallTimePopup"
    anchors.fill: parent

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        width: 600
        height: column.implicitHeight + 2 * Theme.margin
        radius: Theme.dialogRadius
        color: Theme.plate
        border.color: Theme.gold

        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "timer"; size: 36; color: Theme.gold }
                Label { term: "clubgame_calltime_title"; role: Theme.Strong }
            }
            Paragraph { objectName: "_textMessage"; width: parent.width; role: Theme.Caption; centered: true }
            Button { objectName: "_buttonCancel"; anchors.horizontalCenter: parent.horizontalCenter; width: 300; term: "clubgame_leave_now"; compact: true }
        }
    }
}
