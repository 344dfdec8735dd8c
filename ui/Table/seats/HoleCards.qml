import QtQuick
import Kit

// A seat's large cards, centred on (fanX, fanY), and its small backs beside the portrait at the origin.
Node {
    id: hand

    // Set by the behaviour.
    property int cardCount: 0
    property bool backsOnTheRight: false
    property real spin: 0
    property bool open: false

    property real fanX: 0
    property real fanY: -6
    property real cardWidth: 56
    property real step: cardCount > 2 ? 32 : 52
    property real tilt: 0
    readonly property bool coversPortrait: open && fanX === 0

    behaviour: "PlayerHoleCards"

    Node {
        objectName: "_smallCardSet"
        x: hand.backsOnTheRight ? 48 : -48
        y: 12

        Repeater {
            model: hand.cardCount

            PlayingCard {
                required property int index
                readonly property real fromMiddle: index - (hand.cardCount - 1) / 2

                objectName: "SmallCard"
                x: fromMiddle * (hand.cardCount > 2 ? 8 : 14) - width / 2
                y: Math.abs(fromMiddle) * 1.5 - height / 2
                width: 30
                rotation: fromMiddle * (hand.cardCount > 2 ? 8 : 16) + hand.spin
                sprite: "card_back_variation_1"
            }
        }
    }
    Node {
        objectName: "_canvasGroupHoleCards"
        x: hand.fanX
        y: hand.fanY

        Repeater {
            model: hand.cardCount

            CardView {
                required property int index
                readonly property real fromMiddle: index - (hand.cardCount - 1) / 2

                objectName: "HoleCard"
                behaviour: "HoleCard"
                x: Math.round(fromMiddle * hand.step - width / 2)
                y: Math.round(-height / 2)
                width: hand.cardWidth
                rotation: fromMiddle * hand.tilt
            }
        }
    }
}
