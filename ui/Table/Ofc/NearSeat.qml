import QtQuick
import Kit
import "../actions"

// The seat at the bottom, which is the player's own once they sit: its hand lies below the felt, with the controls.
BoardSeat {
    id: seat

    near: true
    handScale: 1
    // Five places would reach over the button beside them.
    handPlaces: confirm.visible ? 3 : 5
    z: 1

    Node {
        objectName: "_moveCardController"
        behaviour: "OFCMoveCardController"
        visible: false

        TouchArea { objectName: "_touchArea"; x: -360; y: -204; width: 720; height: 606 }
        Node { id: handArea; objectName: "_handArea"; x: -360; y: 232; width: 720; height: 170 }
        Rectangle {
            objectName: "_goMoveHandAreaSelect"
            anchors.fill: handArea
            anchors.margins: 6
            visible: false
            radius: Theme.radius
            color: Qt.alpha(Theme.gold, 0.08)
            border.color: Theme.gold
            border.width: 2
        }
        Rectangle {
            objectName: "_goMoveHandSelect"
            width: seat.cardWidth + 12
            height: Math.round(seat.cardWidth * 1.4) + 12
            visible: false
            radius: Theme.smallRadius
            color: Qt.alpha(Theme.gold, 0.3)
            border.color: Theme.gold
            border.width: 3
        }
        Rectangle {
            objectName: "_goMoveCardDeckSelect"
            width: seat.cardWidth + 12
            height: Math.round(seat.cardWidth * 1.4) + 12
            visible: false
            radius: Theme.smallRadius
            color: Qt.alpha(Theme.gold, 0.3)
            border.color: Theme.gold
            border.width: 3
        }
    }
    FantasyLand { id: fantasyLand; objectName: "_FantasyLandController"; rowPitch: seat.rowPitch }
    Button {
        id: confirm
        objectName: "_goConfirmButton"
        x: 160
        y: fantasyLand.visible ? 302 : seat.handY - height / 2
        width: 184
        visible: false
        term: "common_confirm"
        kind: Theme.Primary
    }
    // The way back is the action row's gold button, centred as at the other tables; it stands where the hand lies.
    ActionButton {
        objectName: "_goImBackButton"
        x: -width / 2
        y: seat.handY - height / 2
        width: 360
        tone: "gold"
        label.term: "action_imback"
        visible: false
    }
}
