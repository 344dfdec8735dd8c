import QtQuick
import Kit

// The slots of one ring. A place is {at, bet, button}: the portrait, the bet and the dealer button, on the table.
// `pivot` is the share of a bet's width that lies left of its place, so that a long amount grows toward the middle.
Node {
    id: ring

    property var places: []
    // Set once the table takes this ring: the slots of the other rings are never made.
    property bool used: false

    objectName: "_seatRingObject"
    visible: false

    Repeater {
        model: ring.used ? ring.places : []

        Node {
            id: slot

            required property int index
            required property var modelData

            readonly property bool bubbleBeside: modelData.beside === true

            objectName: "Seat_" + index
            x: modelData.at[0]
            y: modelData.at[1]

            Marker { objectName: "Button"; x: slot.modelData.button[0] - slot.x; y: slot.modelData.button[1] - slot.y }
            Marker {
                readonly property real pivot: slot.modelData.pivot

                objectName: "Chip"
                x: slot.modelData.bet[0] - slot.x
                y: slot.modelData.bet[1] - slot.y
            }
            Marker { objectName: "AcquiredChips"; y: 30; z: 1 }
        }
    }
}
