import QtQuick
import Kit

// A banner between the pot and the board; the table plays on under it.
Node {
    behaviour: "TournamentHandForHandPopup"
    anchors.fill: parent

    Pill {
        id: banner
        objectName: "_goBanner"

        anchors.horizontalCenter: parent.horizontalCenter
        y: 466
        icon: "hourglass_top"
        term: "mtt_handforhand_msg"
        role: Theme.Strong
        textColor: Theme.gold
    }

    SequentialAnimation {
        objectName: "HandofHand"

        ParallelAnimation {
            NumberAnimation { target: banner; property: "opacity"; from: 0; to: 1; duration: 250 }
            NumberAnimation { target: banner; property: "scale"; from: 0.8; to: 1; duration: 300; easing.type: Easing.OutBack }
        }
    }
    SequentialAnimation {
        objectName: "HandofHandEnd"

        ParallelAnimation {
            NumberAnimation { target: banner; property: "opacity"; to: 0; duration: 300 }
            NumberAnimation { target: banner; property: "scale"; to: 0.8; duration: 300; easing.type: Easing.InCubic }
        }
    }
}
