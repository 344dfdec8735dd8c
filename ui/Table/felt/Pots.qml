import QtQuick
import Kit

// The main pot lies above the board and the seven side pots below it, two to a row, each with room for its premium.
// A hand that is run again has one pot above each board instead.
Node {
    id: pots

    // Rows of side pots in use, and whether they are spread to take premiums.
    readonly property int rows: Math.ceil(places.highest / 2)
    readonly property bool insured: premiums.highest >= 0
    readonly property bool runsAgain: secondRun.visible

    function placeX(index: int): real {
        if (index === 0 || (index % 2 === 1 && index >= places.highest))
            return 360
        return index % 2 === 1 ? 267 : 453
    }

    function placeY(index: int): real {
        return index === 0 ? 468 : 656 + Math.floor((index - 1) / 2) * (insured ? 60 : 36)
    }

    component Place: Marker {
        readonly property bool isPot: true

        visible: false
    }
    component Places: Node {
        id: group

        property string name
        property real drop: 0
        // The last place that shows something; -1 for none.
        readonly property int highest: Array.from(visibleChildren).reduce((last, place) => Math.max(last, place.index ?? -1), -1)

        Repeater {
            model: 8

            Place {
                required property int index

                objectName: group.name
                x: group.parent.placeX(index)
                y: group.parent.placeY(index) + group.drop
            }
        }
    }

    anchors.fill: parent
    behaviour: "ChipsController"

    Places { id: places; name: "_potList" }
    Places { id: premiums; name: "_aiiPremiumList"; drop: 29 }
    Place { objectName: "_runitmultiPotList"; x: 360; y: 506 }
    Place { id: secondRun; objectName: "_runitmultiPotList"; x: 360; y: 654 }
    Place { objectName: "_runitmultiPotList"; x: 360; y: 774 }
}
