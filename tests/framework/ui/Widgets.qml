import QtQuick
import Kit

Node {
    width: Theme.screenWidth
    height: Theme.screenHeight

    ComboBox { objectName: "combo"; x: 24; y: 24; sorts: true; optionTerms: ["common_gold", "common_total"] }
    Marquee { objectName: "marquee"; x: 340; y: 40; width: 200 }
    Portrait { objectName: "portrait"; x: 600; y: 24 }
    Node {
        id: clipped
        objectName: "clipped"
        behaviour: "AnimationController"
        NumberAnimation { objectName: "fade"; target: clipped; property: "opacity"; from: 1; to: 0; duration: 1000 }
    }
    AmountKeypad { objectName: "keypad"; anchors.fill: parent }
}
