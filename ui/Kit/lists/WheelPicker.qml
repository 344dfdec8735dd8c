import QtQuick
import Kit

// One of `options`, chosen by turning a wheel. With `wraps` the first follows the last.
SnapView {
    id: wheel

    property var options: []
    property bool wraps: false
    // Off, it shows its entry dimmed and swallows the pointer.
    property bool interactable: true
    readonly property int index: optionAt(nearest)
    signal changed(int index)

    function optionAt(place) {
        const size = options.length
        if (size === 0 || (!wraps && (place < 0 || place >= size)))
            return -1
        return (place % size + size) % size
    }

    function showTexts(texts) {
        options = texts
    }

    implicitWidth: 160
    implicitHeight: 5 * itemSize
    horizontal: false
    count: wraps ? -1 : options.length
    itemSize: Theme.touchSize
    snapOffset: (height - itemSize) / 2
    momentum: 0.15
    interactive: interactable
    opacity: interactable ? 1 : Theme.disabledOpacity
    onIndexChanged: changed(index)

    Rectangle {
        parent: wheel
        z: -1
        y: wheel.snapOffset
        width: wheel.width
        height: wheel.itemSize
        radius: Theme.smallRadius
        color: Theme.touched(Theme.raised, area.containsMouse && wheel.interactable,
                             (area.pressed || wheel.dragging) && wheel.interactable)
    }
    MouseArea {
        id: area
        y: wheel.contentY
        width: wheel.width
        height: wheel.height
        hoverEnabled: true
        onClicked: mouse => { if (wheel.interactable) wheel.snapTo(Math.floor((y + mouse.y) / wheel.itemSize)) }
        onWheel: event => { if (wheel.interactable) wheel.snapTo(wheel.target - Math.sign(event.angleDelta.y)) }
    }
    Repeater {
        model: 7

        Label {
            required property int index
            readonly property int place: wheel.nearest + index - 3

            y: place * wheel.itemSize
            width: wheel.width
            height: wheel.itemSize
            text: wheel.options[wheel.optionAt(place)] ?? ""
            role: index === 3 ? Theme.Heading : Theme.Body
            opacity: Math.max(0, 1 - Math.abs(place - wheel.position) * 0.36)
            centered: true
            fit: true
        }
    }
}
