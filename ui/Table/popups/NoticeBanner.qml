import QtQuick
import Kit

// A band across the table that announces something. Its clip must end within a notice's 4.5 s.
Node {
    id: banner

    property alias term: caption.term
    property alias icon: icon.name
    property alias clipName: clip.objectName
    property color tint: Theme.gold

    anchors.centerIn: parent
    anchors.verticalCenterOffset: 70
    width: parent.width
    height: 132
    visible: false

    Panel {
        id: band
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        color: Theme.plate

        Panel { width: parent.width; height: 3; color: banner.tint }
        Panel { anchors.bottom: parent.bottom; width: parent.width; height: 3; color: banner.tint }
    }
    Row {
        id: words
        anchors.centerIn: parent
        spacing: 20

        Icon { id: icon; height: banner.height; size: 64; color: banner.tint }
        Label { id: caption; height: banner.height; role: Theme.Title; size: 52; color: banner.tint }
    }

    SequentialAnimation {
        id: clip

        PropertyAction { target: words; property: "opacity"; value: 0 }
        NumberAnimation { target: band; property: "height"; from: 0; to: banner.height; duration: 200; easing.type: Easing.OutCubic }
        ParallelAnimation {
            NumberAnimation { target: words; property: "opacity"; to: 1; duration: 250 }
            NumberAnimation { target: words; property: "scale"; from: 1.5; to: 1; duration: 400; easing.type: Easing.OutBack }
        }
        PauseAnimation { duration: 1600 }
        NumberAnimation { target: banner; property: "opacity"; to: 0; duration: 300 }
    }
}
