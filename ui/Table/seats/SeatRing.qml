import QtQuick
import Kit

// The five rings, clockwise. The column between x 165 and 555 is kept for the boards and pots (ui/Table/felt).
Node {
    id: rings

    readonly property var own: ({ at: [360, 990], bet: [360, 884], button: [262, 930], pivot: 0.5 })
    readonly property var north: ({ at: [360, 184], bet: [360, 330], button: [458, 262], pivot: 0.5 })
    readonly property var northWest: ({ at: [266, 184], bet: [266, 330], button: [170, 258], pivot: 0.5 })
    // A phrase from here would cover the seats at the top, so it opens beside the portrait.
    readonly property var upper: ({ at: [84, 342], bet: [182, 368], button: [182, 408], pivot: 0, beside: true })
    readonly property var middle: ({ at: [84, 560], bet: [182, 506], button: [160, 676], pivot: 0 })
    readonly property var lower: ({ at: [84, 784], bet: [182, 812], button: [182, 852], pivot: 0 })

    // The same place on the right of the table.
    function across(place) {
        const mirror = point => [Theme.screenWidth - point[0], point[1]]
        return { at: mirror(place.at), bet: mirror(place.bet), button: mirror(place.button), pivot: 1 - place.pivot,
                 beside: place.beside === true }
    }

    anchors.fill: parent
    behaviour: "SeatRing"

    RingLayout { places: [rings.north, rings.own] }
    RingLayout { places: [rings.across(rings.upper), rings.own, rings.upper] }
    RingLayout { places: [rings.north, rings.across(rings.middle), rings.own, rings.middle] }
    RingLayout { places: [rings.north, rings.across(rings.upper), rings.across(rings.lower), rings.own, rings.lower, rings.upper] }
    RingLayout {
        places: [rings.across(rings.northWest), rings.across(rings.upper), rings.across(rings.middle), rings.across(rings.lower),
                 rings.own, rings.lower, rings.middle, rings.upper, rings.northWest]
    }
}
