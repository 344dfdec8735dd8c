import QtQuick
import Kit

Node {
    behaviour: "item_LiveEventBanner"

    Tappable {
        objectName: "_button"
        anchors { fill: parent; leftMargin: Theme.gap / 2; rightMargin: Theme.gap / 2 }
        radius: Theme.radius

        // It slides, and is never scaled.
        Picture { objectName: "_image"; anchors.fill: parent; smooth: false }
        Label { x: 28; y: 16; width: parent.width * 0.68; height: 44; role: Theme.Heading; fit: true; term: "treg_live_banner" }
        Label { x: 28; y: 60; width: parent.width * 0.68; height: 32; role: Theme.Caption; color: Theme.gold; fit: true; term: "treg_live_banner_sub" }
    }
}
