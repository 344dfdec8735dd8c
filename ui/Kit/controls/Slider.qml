import QtQuick
import Kit

SliderTrack {
    property real value: 0
    signal changed(real value)

    function setValue(wanted) {
        value = allowed(wanted)
    }

    function setRange(least, most, stepSize) {
        from = least
        to = most
        step = stepSize
        setValue(value)
    }

    fillEnd: value
    onPulled: wanted => setValue(wanted)
    onValueChanged: changed(value)
}
