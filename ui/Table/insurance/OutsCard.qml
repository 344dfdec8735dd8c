import QtQuick
import Kit

// An out, ticked while it is insured.
Tappable {
    behaviour: "gridItem_AII_OutsInfo"
    width: 67
    height: 94
    radius: 10
    visible: false

    CardView { id: card; objectName: "_imageCard"; x: 2; y: 8; width: 58 }
    Rectangle { objectName: "_goDim"; anchors.fill: card; radius: 7; color: Theme.shade }
    Rectangle {
        objectName: "_imageCheck"
        x: parent.width - width - 1
        width: 24
        height: 24
        radius: 12
        color: Theme.tagCall

        Icon { anchors.centerIn: parent; name: "check"; size: 18 }
    }
}
