import QtQuick
import QtQuick.Layouts
import Kit

// What Slider and RangeSlider share: the range, the track with its filled stretch, and the pointer.
Item {
    id: slider

    property string behaviour
    property bool interactable: true
    // A vertical slider has its minimum at the bottom.
    property bool vertical: false
    property real from: 0
    property real to: 1
    // Values are `from` plus a multiple of this, or `to`; 0 is continuous.
    property real step: 0
    property real fillStart: from
    property real fillEnd: from
    property bool startKnob: false
    readonly property alias pressed: area.pressed
    readonly property int knobSize: 48
    readonly property real travel: (vertical ? height : width) - knobSize
    signal grabbed(real value)
    signal pulled(real value)
    signal released

    function allowed(value) {
        const stepped = step > 0 && value < to ? from + Math.round((value - from) / step) * step : value
        return Math.max(from, Math.min(to, stepped))
    }

    function offsetOf(value) {
        return to > from ? travel * Math.max(0, Math.min(1, (value - from) / (to - from))) : 0
    }

    Layout.fillWidth: !vertical
    implicitWidth: vertical ? Theme.touchSize : 400
    implicitHeight: vertical ? 400 : Theme.touchSize

    component Knob: Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: slider.knobSize
        height: width
        radius: width / 2
        // Opaque also when switched off, so that the track does not show through.
        color: slider.interactable ? Theme.text : Theme.muted
        border.color: Theme.gold
        border.width: !slider.interactable ? 0 : area.pressed ? 6 : area.containsMouse ? 3 : 0
    }

    MouseArea {
        id: area

        function valueAt(x) {
            return slider.from + (slider.to - slider.from) * (x - slider.knobSize / 2) / slider.travel
        }

        anchors.centerIn: parent
        width: slider.travel + slider.knobSize
        height: slider.vertical ? slider.width : slider.height
        rotation: slider.vertical ? -90 : 0
        hoverEnabled: true
        preventStealing: true
        onPressed: mouse => {
            if (!slider.interactable)
                return
            slider.grabbed(valueAt(mouse.x))
            slider.pulled(valueAt(mouse.x))
        }
        onPositionChanged: mouse => { if (pressed && slider.interactable) slider.pulled(valueAt(mouse.x)) }
        onReleased: if (slider.interactable) slider.released()

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 10
            radius: 5
            color: Theme.line
            opacity: slider.interactable ? 1 : Theme.disabledOpacity

            Rectangle {
                x: slider.startKnob ? start.x + slider.knobSize / 2 : 0
                width: end.x + slider.knobSize / 2 - x
                height: 10
                radius: 5
                color: Theme.gold
            }
        }
        Knob { id: start; x: slider.offsetOf(slider.fillStart); visible: slider.startKnob }
        Knob { id: end; x: slider.offsetOf(slider.fillEnd) }
    }
}
