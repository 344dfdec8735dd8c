import QtQuick
import Kit

// A club game that waits for its host: the host starts it, everyone else waits. It lies under the table's other popups.
Node {
    behaviour: "ClubHomeGameStartPopup"
    anchors.fill: parent

    Marker { objectName: "_goHoldemAnchor"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height * 0.22 }
    Marker { objectName: "_goOfcAnchor"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height * 0.335 }

    Panel {
        objectName: "_goTableInfo"
        x: -width / 2
        width: 440
        height: column.implicitHeight + 2 * Theme.margin
        radius: Theme.dialogRadius
        color: Theme.plate

        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: 10

            Label { objectName: "_textNameAndStake"; width: parent.width; role: Theme.Strong; centered: true; elide: Text.ElideRight }
            Label { objectName: "_textOption"; width: parent.width; role: Theme.Caption; color: Theme.secondary; centered: true; wrapMode: Text.WordWrap; visible: text !== "" }
            Label { objectName: "_textAutoStart"; width: parent.width; role: Theme.Caption; color: Theme.gold; centered: true; visible: text !== "" }
            Column {
                objectName: "_goHost"
                width: parent.width
                spacing: 10

                Paragraph { width: parent.width; term: "clubgame_start_host"; role: Theme.Caption; centered: true }
                Button { objectName: "_buttonStart"; anchors.horizontalCenter: parent.horizontalCenter; width: 280; term: "clubgame_start"; kind: Theme.Primary }
            }
            Column {
                objectName: "_goPlayer"
                width: parent.width
                spacing: 10

                Spinner { anchors.horizontalCenter: parent.horizontalCenter; width: 48; height: 48 }
                Paragraph { width: parent.width; term: "clubgame_start_wait"; centered: true }
            }
        }
    }
}
