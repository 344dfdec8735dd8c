import QtQuick
import Kit

// How long the club game still runs, shown for a few seconds as its end comes near.
Node {
    behaviour: "ClubHomeGameTimePopup"
    anchors.fill: parent

    Marker { objectName: "_goHoldemAnchor"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height * 0.3 }
    Marker { objectName: "_goOfcAnchor"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height * 0.42 }

    Panel {
        objectName: "_goBody"
        x: -width / 2
        width: 440
        height: 150
        radius: Theme.dialogRadius
        color: Theme.plate
        border.color: Theme.gold

        Column {
            anchors.centerIn: parent
            spacing: 4

            Label { anchors.horizontalCenter: parent.horizontalCenter; term: "clubgame_time_left"; role: Theme.Strong }
            Label { objectName: "_textRemainTime"; anchors.horizontalCenter: parent.horizontalCenter; role: Theme.Heading; color: Theme.gold }
        }
    }
}
