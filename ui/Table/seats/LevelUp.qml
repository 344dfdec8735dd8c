import QtQuick
import Kit

// Plays over a portrait, whose centre is the origin.
Node {
    behaviour: "LevelUpFX"
    visible: false

    Node {
        id: mine
        objectName: "_goMyEffect"
        y: -24

        Picture { id: rays; anchors.centerIn: parent; width: 190; height: 190; sprite: "table/level_rays" }
        Rectangle {
            anchors.centerIn: parent
            width: 104
            height: 104
            radius: 52
            color: Theme.plate
            border.color: Theme.gold
            border.width: 5

            Label {
                objectName: "_textLevelValue"
                anchors.fill: parent
                anchors.margins: 12
                role: Theme.Title
                size: 44
                color: Theme.gold
                centered: true
                fit: true
            }
        }
        SeatTag { centreY: 50; color: Theme.gold; label.term: "seat_level_up" }
    }
    Node {
        id: other
        objectName: "_goOtherPlayerEffect"

        SeatTag { id: otherTag; color: Theme.gold; label.term: "seat_level_up" }
    }

    ParallelAnimation {
        objectName: "MyLevelUp"

        NumberAnimation { target: mine; property: "scale"; from: 0.2; to: 1; duration: 350; easing.type: Easing.OutBack }
        NumberAnimation { target: rays; property: "rotation"; from: 0; to: 90; duration: 3500 }
        SequentialAnimation {
            NumberAnimation { target: mine; property: "opacity"; from: 0; to: 1; duration: 150 }
            PauseAnimation { duration: 3000 }
            NumberAnimation { target: mine; property: "opacity"; to: 0; duration: 350 }
        }
    }
    ParallelAnimation {
        objectName: "OtherLevelUp"

        NumberAnimation { target: otherTag; property: "centreY"; from: 24; to: 4; duration: 2000; easing.type: Easing.OutCubic }
        SequentialAnimation {
            NumberAnimation { target: other; property: "opacity"; from: 0; to: 1; duration: 200 }
            PauseAnimation { duration: 1500 }
            NumberAnimation { target: other; property: "opacity"; to: 0; duration: 300 }
        }
    }
}
