import QtQuick
import Kit

// A chip and its amount. The marker's `pivot` says which way the amount grows: 0 right, 1 left, 0.5 both ways.
Node {
    id: stack

    readonly property real pivot: parent?.pivot ?? 0.5
    readonly property bool mirrored: pivot > 0.5

    behaviour: "Chips"
    visible: false

    Rectangle {
        id: amount

        property alias label: label

        objectName: "_textChips"
        x: Math.round(-height / 2 - (width - height) * stack.pivot)
        y: -height / 2
        width: Math.min(Math.ceil(label.implicitWidth) + 46, 184)
        height: 32
        radius: 16
        color: Qt.alpha(Theme.page, 0.55)

        Label {
            id: label
            x: stack.mirrored ? 6 : 32
            width: parent.width - 38
            height: parent.height
            role: Theme.Strong
            size: 20
            color: stack.parent?.isPot ? Theme.gold : Theme.text
            centered: true
            fit: true
            minimumPixelSize: 17
        }
    }
    Mark {
        id: chip
        objectName: "_imageChips"
        x: !amount.visible ? -width / 2 : stack.mirrored ? amount.x + amount.width - width - 3 : amount.x + 3
        y: -height / 2
        width: amount.visible ? 26 : 34
        height: width
        sprite: "chip"
    }

    NumberAnimation { objectName: "Drop"; target: stack; property: "scale"; from: 0.6; to: 1; duration: 200; easing.type: Easing.OutBack }
}
