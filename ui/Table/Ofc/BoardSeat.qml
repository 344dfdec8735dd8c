import QtQuick
import "../seats"
import Kit

// One player with their board. The origin is the centre of the middle row; the player is left of the short top row.
// Children lie below the cards, so that a dragged card passes over them.
Node {
    id: seat

    default property alias controls: controls.data
    property real cardWidth: 82
    property real cardGap: 8
    property real radius: 42
    property real portraitX: -262
    property real portraitY: -162
    property real handY: 326
    property real handScale: 0.55
    property bool near: false
    property alias handPlaces: cards.handPlaces
    property alias panel: panel
    property alias timer: timer
    property alias markers: markers
    property alias winnings: winnings
    readonly property alias rowPitch: cards.rowPitch
    readonly property alias cardHeight: cards.cardHeight
    // From the portrait's centre, the top of the slot below the plate: the middle row's first.
    property real slotBelowPlate: Math.round(-cardHeight / 2) - portraitY

    behaviour: "OFCPlayerSeat"
    visible: false

    Marker { objectName: "_transformCardDealingOrigin"; x: seat.near ? 0 : -2.2 * seat.cardWidth; y: seat.near ? -290 : seat.handY }
    Node { id: controls }
    SeatCards {
        id: cards
        objectName: "_cards"
        cardWidth: seat.cardWidth
        cardGap: seat.cardGap
        handY: seat.handY
        handScale: seat.handScale
        near: seat.near
        opacity: player.visible ? 1 : 0.45
        z: 1
    }
    Button { objectName: "_goEmptyState"; anchors.centerIn: parent; visible: false; term: "seat_sit"; kind: Theme.Primary; compact: true; z: 2 }
    Pill { objectName: "_goEmptyUI"; anchors.centerIn: parent; visible: false; term: "ofc_empty_seat"; role: Theme.Caption; color: Theme.plate; z: 2 }
    Pill { objectName: "_goReserveState"; anchors.centerIn: parent; visible: false; term: "seat_reserved"; icon: "hourglass_empty"; role: Theme.Caption; color: Theme.plate; z: 2 }

    Node {
        id: player
        objectName: "_goPlayState"
        x: seat.portraitX
        y: seat.portraitY
        visible: false

        Portrait { objectName: "_playerPortrait"; anchors.centerIn: parent; width: 2 * seat.radius; height: width }
        Tappable { objectName: "_buttonPlayer"; anchors.centerIn: parent; width: 2 * seat.radius; height: width; radius: seat.radius }
        TurnTimer { id: timer; objectName: "_timeBank"; radius: seat.radius; time.width: 66; time.centreX: 88; time.centreY: 0 }
        StatusPanel { id: panel; objectName: "_playerStatusPanel"; radius: seat.radius; showsStatus: false }
        Node {
            x: -0.8 * seat.radius
            y: -0.8 * seat.radius

            Rectangle { objectName: "_imageProfileTag"; x: -9; y: -9; width: 18; height: 18; radius: 9; visible: false }
            Icon { objectName: "_imageNoteTag"; x: -22; y: 8; size: 20; name: "edit"; visible: false }
            Icon { objectName: "_goAmbassador"; x: -2 * parent.x - 12; y: -12; size: 24; name: "star"; color: Theme.purple; visible: false }
            Icon { objectName: "_goTeamPro"; x: -2 * parent.x - 12; y: -12; size: 24; name: "verified"; color: Theme.gold; visible: false }
        }
        SeatMarkers {
            id: markers
            objectName: "_SeatUIController"
            plate: panel.plate
            tagX: -2 * seat.portraitX - 8
            tagY: -cards.rowPitch - seat.portraitY
            // A plate grown for several states rises over the portrait as far as it must to clear the slot below it.
            grownY: Math.min(seat.radius - 8, seat.slotBelowPlate - 6 - grownHeight)
        }
        Marker { id: winnings; objectName: "_acquiredChipsFX"; y: 8 }
    }
    CommunityAnchors {
        objectName: "_communityController"
        x: seat.portraitX - seat.radius
        y: seat.portraitY - seat.radius
        z: 2
        width: 2 * seat.radius
        height: width
    }
}
