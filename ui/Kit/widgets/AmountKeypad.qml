import QtQuick
import Kit

// The keypad for a bet. Its item is the area in which a tap closes it; `panel` is the keypad itself.
Node {
    property alias panel: panel

    behaviour: "NumericInputController"
    visible: false

    Blocker { objectName: "_buttonCloseArea" }
    Rectangle {
        id: panel
        objectName: "_panel"
        x: Theme.margin
        y: parent.height - height - Theme.gap
        width: 456
        height: keys.y + keys.height + 20
        radius: Theme.dialogRadius
        color: Theme.card
        border.color: Theme.line

        Blocker {}
        Label {
            x: Theme.margin
            y: 16
            role: Theme.Caption
            term: "keypad_your_chips"
        }
        Label {
            objectName: "_userChipsText"
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            y: 16
            role: Theme.Caption
            color: Theme.text
        }
        Rectangle {
            x: keys.x
            y: 56
            width: keys.width
            height: 76
            radius: Theme.smallRadius
            color: Theme.page

            Label {
                objectName: "_inputText"
                anchors.fill: parent
                anchors.margins: Theme.gap
                role: Theme.Title
                size: 40
                centered: true
                fit: true
            }
        }
        KeyGrid {
            id: keys
            x: 20
            y: 144
            width: panel.width - 2 * x
            leftKey: Button { objectName: "_numpadClear"; anchors.fill: parent; kind: Theme.Outline; compact: true; term: "common_min" }
            rightKey: IconButton { objectName: "_numpadDelete"; anchors.fill: parent; icon: "backspace" }
        }
    }
}
