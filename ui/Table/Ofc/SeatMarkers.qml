import QtQuick
import Kit

// A seat's state, in the place of the stack on its plate, and the tag of its board at (tagX, tagY).
Node {
    id: markers

    required property Item plate
    property real tagX: 0
    property real tagY: 0
    property real tagWidth: 168

    behaviour: "OFCSeatUIController"

    component Tag: Rectangle {
        property alias term: caption.term

        anchors.centerIn: parent
        height: Math.max(44, caption.implicitHeight + 12)
        visible: false
        radius: 14

        Paragraph {
            id: caption
            anchors.centerIn: parent
            width: parent.width - 8
            role: Theme.Small
            size: parent.width > 120 ? 22 : 18
            lineHeight: 1
            color: Qt.colorEqual(parent.color, Theme.gold) ? Theme.textOnGold : Theme.text
            centered: true
        }
    }

    // One state a line; the plate grows by a line for each state past the first, to its seat's grownY, which keeps it
    // clear of the board's slots.
    readonly property int lines: stateText.visible ? stateText.text.split("\n").length : 0
    readonly property real grownHeight: 27 + lines * stateText.lineStep + 5
    required property real grownY

    Binding {
        target: markers.plate
        property: "y"
        value: markers.grownY
        when: markers.lines > 1
    }
    Binding {
        target: markers.plate
        property: "height"
        value: markers.grownHeight
        when: markers.lines > 1
    }
    Paragraph {
        id: stateText

        // Several states take lines of a fixed step, so that the grown plate has the same height in every language.
        readonly property real lineStep: 22

        objectName: "_textState"
        x: markers.plate.x + 4
        y: markers.plate.y + 27
        width: markers.plate.width - 8
        visible: false
        role: Theme.Small
        size: markers.lines > 1 ? 18 : 22
        lineHeightMode: markers.lines > 1 ? Text.FixedHeight : Text.ProportionalHeight
        lineHeight: markers.lines > 1 ? lineStep : 1
        color: Theme.negative
        centered: true
    }
    Node {
        x: markers.tagX
        y: markers.tagY

        Tag { objectName: "_goFoulUI"; width: markers.tagWidth; term: "ofc_foul"; color: Theme.badge }
        Tag { objectName: "_goAlreadyFoulUI"; width: markers.tagWidth; term: "ofc_already_foul"; color: Theme.plate; border.color: Theme.badge; border.width: 2 }
        Tag { objectName: "_goFantasyLandUI"; width: markers.tagWidth; term: "ofc_fantasy_land"; color: Theme.purple }
        Tag { objectName: "_goNextFantasyLandUI"; width: markers.tagWidth; term: "ofc_fantasy_land_next"; color: Theme.gold }
    }
}
