import QtQuick
import Kit

// The digits as on a phone, named _numpadDigit. `leftKey` and `rightKey` go beside the 0.
Node {
    id: grid

    property alias leftKey: left.data
    property alias rightKey: right.data
    property int keyHeight: 76
    readonly property real keyWidth: (width - 2 * Theme.gap) / 3

    implicitWidth: 400
    implicitHeight: 4 * keyHeight + 3 * Theme.gap

    Repeater {
        model: 10

        Button {
            required property int index
            readonly property int place: index === 0 ? 10 : index - 1

            objectName: "_numpadDigit"
            x: place % 3 * (grid.keyWidth + Theme.gap)
            y: Math.floor(place / 3) * (grid.keyHeight + Theme.gap)
            width: grid.keyWidth
            height: grid.keyHeight
            text: index
        }
    }
    Item {
        id: left
        anchors.bottom: parent.bottom
        width: grid.keyWidth
        height: grid.keyHeight
    }
    Item {
        id: right
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: grid.keyWidth
        height: grid.keyHeight
    }
}
