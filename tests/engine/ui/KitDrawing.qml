import QtQuick
import Kit

Node {
    width: 400
    height: 400

    Rectangle { objectName: "_ground"; anchors.fill: parent; color: "#20304a" }
    Node {
        objectName: "_frame"
        width: 400
        height: 400
        transformOrigin: Item.TopLeft

        Rectangle {
            objectName: "_shape"
            x: 40
            y: 60
            width: 120
            height: 70
            radius: 14
            color: "#e8b040"
            border.width: 3
            border.color: "#80ffffff"
        }
    }

    Node {
        objectName: "_left"
        x: 200
        y: 200
        width: 80
        height: 80

        Node {
            objectName: "_part"
            width: 80
            height: 80

            Rectangle { objectName: "_inside"; anchors.fill: parent; color: "#40c060" }
        }
    }
    Node { objectName: "_right"; x: 300; y: 200; width: 80; height: 80 }
}
