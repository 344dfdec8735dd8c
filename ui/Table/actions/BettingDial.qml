import QtQuick
import Kit

// A ridged wheel on a vertical axle, seen from its edge.
Rectangle {
    id: dial

    property string behaviour: "BettingDial"
    property real angle: 0
    readonly property int pitch: 12

    radius: Theme.smallRadius
    border.color: touch.pressed || touch.hovered ? Theme.gold : Theme.line
    border.width: 2
    color: Theme.page

    Repeater {
        model: 180 / dial.pitch

        Rectangle {
            required property int index
            readonly property real turn: (index * dial.pitch + (dial.angle % dial.pitch + dial.pitch) % dial.pitch) * Math.PI / 180

            x: dial.width / 2 - Math.cos(turn) * (dial.width / 2 - 10) - width / 2
            y: (dial.height - height) / 2
            width: 1 + 3 * Math.sin(turn)
            height: dial.height * (0.4 + 0.24 * Math.sin(turn))
            radius: 1
            color: Theme.secondary
            opacity: Math.sin(turn)
        }
    }
    TouchArea { id: touch; objectName: "_touchDial"; anchors.fill: parent }
}
