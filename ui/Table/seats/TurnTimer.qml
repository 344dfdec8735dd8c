import QtQuick
import Kit

// A ring around a portrait, whose centre is the origin, and the time that is left.
Node {
    id: timer

    property real radius: 42
    property alias time: time

    behaviour: "TimeBank"
    visible: false

    RingGauge {
        objectName: "_imageRadialSlider"
        anchors.centerIn: parent
        width: 2 * timer.radius + 18
        height: width
        thickness: 6
        trackColor: Theme.plate
    }
    Rectangle {
        objectName: "_goDisconnect"
        anchors.centerIn: parent
        width: 2 * timer.radius
        height: width
        radius: timer.radius
        color: Theme.scrim

        SeatIcon { anchors.centerIn: parent; glyph: "signal_wifi_off"; size: 36; color: Theme.negative }
    }
    SeatTag { id: time; objectName: "_textLeftTime"; width: 76; centreY: timer.radius + 69 }
}
