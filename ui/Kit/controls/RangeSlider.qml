import QtQuick
import Kit

// Two knobs that cannot pass each other.
SliderTrack {
    property real low: 0
    property real high: 1
    property bool holdsLow: false
    // Knobs that lie on each other are told apart by the way the drag goes.
    property bool undecided: false
    signal changed(real low, real high)

    function setValues(wantedLow, wantedHigh) {
        const newLow = allowed(wantedLow)
        const newHigh = Math.max(newLow, allowed(wantedHigh))
        if (newLow === low && newHigh === high)
            return
        low = newLow
        high = newHigh
        changed(low, high)
    }

    function setRange(least, most, stepSize) {
        from = least
        to = most
        step = stepSize
        setValues(low, high)
    }

    startKnob: true
    fillStart: low
    fillEnd: high
    onGrabbed: at => {
        undecided = low === high
        holdsLow = at < (low + high) / 2
    }
    onPulled: wanted => {
        if (undecided) {
            holdsLow = wanted < low
            undecided = allowed(wanted) === low
        }
        if (holdsLow)
            setValues(Math.min(wanted, high), high)
        else
            setValues(low, wanted)
    }
}
