import QtQuick
import Kit

Node {
    id: slot

    property string background: "mutitable_plus"
    readonly property var fills: ({
        mutitable_plus: Theme.bar,
        mutitable_green: Theme.holdem,
        mutitable_red: Theme.feltRed,
        mutitable_club: Theme.feltBlue,
        mutitable_puple: Theme.feltPurple,
        mutitable_black: Theme.line
    })

    behaviour: "MultiTableButton"
    width: 122
    height: 68

    Tappable { objectName: "_button"; anchors.fill: parent; fill: slot.fills[slot.background] }

    Icon { objectName: "_goIconAdd"; anchors.centerIn: parent; name: "add"; size: 32; color: Theme.secondary }
    Icon { objectName: "_goIconView"; anchors.centerIn: parent; name: "visibility"; size: 34 }
    Icon { objectName: "_goIconSitOut"; anchors.centerIn: parent; name: "local_cafe"; size: 34 }
    Icon { objectName: "_goIconWait"; anchors.centerIn: parent; name: "hourglass_empty"; size: 34 }
    Icon { objectName: "_goOFCFantasyLand"; anchors.centerIn: parent; name: "stars"; size: 40; color: Theme.gold }
    Row {
        objectName: "_goHoleCards"
        anchors.centerIn: parent
        spacing: 1

        Repeater {
            model: 4
            CardView { property bool narrow; behaviour: "MultiBtnCard"; width: narrow ? 26 : 38; height: narrow ? 45 : 53 }
        }
    }
    Column {
        objectName: "_goOFC"
        anchors.centerIn: parent
        spacing: 2

        Label { anchors.horizontalCenter: parent.horizontalCenter; text: "OFC"; role: Theme.Strong; size: 22 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            Repeater {
                model: 5
                Panel { objectName: "_imageOFCTurn"; width: 12; height: 16; radius: 3; color: Theme.cardFace }
            }
        }
    }

    Panel {
        objectName: "_goLight"
        anchors.fill: parent
        radius: Theme.smallRadius
        color: Theme.clear
        border.color: Theme.gold
        border.width: 3
    }
    Node {
        objectName: "_goTurn"
        anchors.fill: parent

        Node {
            objectName: "_timeBank"
            anchors.fill: parent
            behaviour: "TimeBank"
            visible: false

            BarGauge { objectName: "_imageRadialSlider"; x: 8; y: parent.height + 4; width: parent.width - 16; height: 6 }
            Badge { objectName: "_textLeftTime"; x: parent.width - width + 8; y: -18; height: 28 }
        }
    }
}
