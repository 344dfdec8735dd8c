import QtQuick
import "Measures.js" as Measures
import Kit

Node {
    id: tile

    behaviour: "gridItem_TableList_Group"
    height: Measures.tileHeight

    CardButton {
        objectName: "_buttonEnter"
        anchors.fill: parent

        Glow {}
    }
    Node {
        anchors { fill: parent; margins: Measures.inset }

        Label {
            objectName: "_textGameType"
            width: parent.width - (tag.visible ? tag.width + 8 : 0)
            height: 32
            role: Theme.Strong
            fit: true
        }
        RecommendedTag { id: tag; anchors.right: parent.right; y: 1 }
        Label {
            id: stake
            objectName: "_textSB_BB"
            y: 42
            width: Math.min(Math.ceil(implicitWidth), parent.width)
            height: 52
            role: Theme.Title
            size: 40
            color: Theme.gold
        }
        Label {
            objectName: "_textStakeCaption"
            anchors { left: stake.right; leftMargin: 10; right: parent.right; baseline: stake.baseline }
            role: Theme.Caption
        }
        Label { objectName: "_textBuyIn"; y: 98; height: 32; role: Theme.Caption }
        RingFeatures { anchors.right: parent.right; y: 98 }
        Divider { y: 146; width: parent.width }
        Label { objectName: "_textTableCount"; anchors.bottom: parent.bottom; height: 32; role: Theme.Caption }
        Label {
            objectName: "_textMaxUser"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 16 }
            height: 32
            role: Theme.Caption
        }
        PlayerCount { anchors { right: parent.right; bottom: parent.bottom } height: 32 }
    }
}
