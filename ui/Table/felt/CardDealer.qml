import QtQuick
import Kit

// The first board lies in the middle of the felt; those of a hand that is run again lie below it, smaller.
Node {
    readonly property bool runsAgain: second.visible

    anchors.fill: parent
    behaviour: "CardDealingController"

    Marker { objectName: "_transformCardDealingOrigin"; x: 360; y: 420 }
    Node { objectName: "_boardPlace"; x: 165; y: 528; width: 390; height: 104; visible: false }
    Node { id: second; objectName: "_boardPlace"; x: 165; y: 674; width: 390; height: 78; visible: false }
    Node { objectName: "_boardPlace"; x: 165; y: 794; width: 390; height: 78; visible: false }
    Node { objectName: "_markers" }
}
