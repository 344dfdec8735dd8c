import QtQuick
import QtQuick.Layouts
import Kit
import "../Intro"

Node {
    behaviour: "IntroController"
    anchors.fill: parent

    Picture { anchors.fill: parent; sprite: "brand/backdrop" }
    Logo { objectName: "_goLogo"; anchors.centerIn: parent; anchors.verticalCenterOffset: -80 }
    Marker { objectName: "_markerLogoAboveAuth"; x: parent.width / 2; y: 300 }

    VStack {
        objectName: "_goProgress"
        x: Theme.margin
        y: 940
        width: parent.width - 2 * x
        spacing: Theme.margin

        Spinner { Layout.alignment: Qt.AlignHCenter }
        Label { objectName: "_textLoginStep"; Layout.fillWidth: true; color: Theme.secondary; centered: true }
    }

    SignInPanel { objectName: "_goAuth"; anchors.fill: parent; visible: false }

    Label {
        objectName: "_textVersion"
        behaviour: "VersionText"
        y: parent.height - height
        width: parent.width
        height: Theme.touchSize
        role: Theme.Caption
        color: Theme.muted
        centered: true
    }
    IconButton {
        objectName: "_buttonZones"
        x: parent.width - width - Theme.gap
        y: parent.height - height
        icon: "dns"
        iconColor: Theme.secondary
    }
}
