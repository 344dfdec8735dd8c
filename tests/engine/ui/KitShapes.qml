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
}
