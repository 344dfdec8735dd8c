import QtQuick
import Kit

SeatTag {
    id: tag

    color: Theme.tagCall
    label.size: 22

    SequentialAnimation {
        objectName: "ReEn1"

        NumberAnimation { target: tag; property: "scale"; from: 0.4; to: 1; duration: 250; easing.type: Easing.OutBack }
        PauseAnimation { duration: 1600 }
        NumberAnimation { target: tag; property: "opacity"; from: 1; to: 0; duration: 400 }
    }
}
