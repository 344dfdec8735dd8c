import QtQuick
import Kit

Node {
    behaviour: "Parent"
    width: 400
    height: 400

    Node {
        objectName: "_child"
        behaviour: "Witness"
        anchors.centerIn: parent
        width: 100
        height: 100
        scale: 2
        Node { objectName: "_spot"; x: 1; width: 10; height: 10 }
    }
    Node { objectName: "_spot"; x: 20; width: 20; height: 20 }
    Node { objectName: "_spot"; x: 300; y: 300; width: 20; height: 20 }

    SequentialAnimation {
        objectName: "blink"
        PauseAnimation { duration: 1000 }
    }
}
