import QtQuick
import Kit

// Hides a card that would have come, until the player asks to see it with the rabbit-hunt button. The paw stays, to
// tell it from a dealt card.
Item {
    id: cover

    PlayingCard { id: back; anchors.fill: parent; sprite: "card_back_variation_3" }
    Rectangle {
        id: paw
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        width: 48
        height: 48
        radius: 24
        color: Theme.gold

        Icon { anchors.centerIn: parent; name: "pets"; size: 30; color: Theme.textOnGold }
    }

    ParallelAnimation {
        objectName: "Rabbit"

        NumberAnimation { target: back; property: "opacity"; to: 0; duration: 400 }
        NumberAnimation { target: paw; property: "scale"; to: 0.55; duration: 400 }
        NumberAnimation { target: paw; property: "x"; to: cover.width - 36; duration: 400; easing.type: Easing.OutCubic }
        NumberAnimation { target: paw; property: "y"; to: -16; duration: 400; easing.type: Easing.OutCubic }
    }
}
