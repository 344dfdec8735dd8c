import QtQuick
import Kit
import "../Intro"

Panel {
    behaviour: "StartUp"
    anchors.fill: parent
    color: Theme.page

    Node {
        behaviour: "SplashScreen"
        anchors.fill: parent

        Logo { objectName: "_image"; anchors.centerIn: parent; anchors.verticalCenterOffset: -80 }
    }
}
