import QtQuick
import Kit

// One seat; the origin is the centre of its portrait. It keeps within 78 to each side, 76 above and 126 below.
// Above the portrait stands the last action or the hand; below the plate, one note at a time.
Node {
    id: seat

    property real radius: 42
    property real noteY: radius + 69
    property alias cards: cards
    property alias panel: panel
    property alias timer: timer
    readonly property int inward: cards.backsOnTheRight ? 1 : -1
    readonly property bool paid: won.visibleChildren.length + payOut.visibleChildren.length + rebuy.visibleChildren.length > 0

    // A level-up stays on top of the chips that land on the seat meanwhile.
    z: levelUp.visibleChildren.length > 0 ? 2 : 0

    behaviour: "PlayerSeat"

    Tappable {
        objectName: "_goEmptyState"
        anchors.centerIn: parent
        width: 2 * seat.radius + 4
        height: width
        visible: false
        radius: width / 2
        fill: Theme.card
        border.color: Theme.muted
        border.width: 2

        Label { anchors.centerIn: parent; term: "seat_sit"; role: Theme.Strong; size: 22; color: Theme.secondary }
    }
    // Made when a player first reserves the seat.
    Deferred {
        objectName: "_goReserveState"
        anchors.centerIn: parent
        width: 2 * seat.radius + 4
        height: width
        visible: false

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.card
            border.color: Theme.line
            border.width: 2

            SeatIcon { anchors.centerIn: parent; anchors.verticalCenterOffset: -6; glyph: "hourglass_empty"; size: 36; color: Theme.gold }
            SeatTag { centreX: parent.width / 2; centreY: parent.height - 4; label.term: "seat_reserved"; label.color: Theme.secondary }
        }
    }
    Marker { objectName: "_destTmTakeSeatAni"; x: Theme.screenWidth / 2 - (seat.parent?.x ?? 0); y: 580 - (seat.parent?.y ?? 0) }

    Node {
        objectName: "_goPlayState"
        visible: false

        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 16
            width: 260
            height: 260
            visible: panel.winning
            sprite: visible ? "table/win_glow" : ""
        }
        Portrait { objectName: "_playerPortrait"; anchors.centerIn: parent; width: 2 * seat.radius; height: width }
        Rectangle {
            objectName: "_goFoldImage"
            anchors.centerIn: parent
            width: 2 * seat.radius + 1
            height: width
            visible: false
            radius: width / 2
            color: Qt.alpha(Theme.page, 0.62)
        }
        Tappable { objectName: "_buttonPlayer"; anchors.centerIn: parent; width: 2 * seat.radius; height: width; radius: seat.radius }
        TurnTimer { id: timer; objectName: "_timeBank"; radius: seat.radius }

        Node {
            x: -seat.inward * (seat.radius + 20)
            visible: !panel.covered

            Rectangle { objectName: "_imageProfileTag"; x: -8; y: -9; width: 16; height: 16; radius: 8; visible: false }
            SeatIcon { objectName: "_imageNoteTag"; x: -11; y: -34; size: 22; glyph: "edit"; visible: false }
            SeatIcon { objectName: "_goAmbassador"; x: -2 * parent.x - 12; y: -38; size: 24; glyph: "star"; color: Theme.purple; visible: false }
            SeatIcon { objectName: "_goTeamPro"; x: -2 * parent.x - 12; y: -38; size: 24; glyph: "verified"; color: Theme.gold; visible: false }
        }
        StatusPanel {
            id: panel
            objectName: "_playerStatusPanel"
            radius: seat.radius
            inward: seat.inward
            covered: cards.coversPortrait
            acting: timer.visible
            callTime.opacity: seat.paid || equity.visible ? 0 : 1
        }
        HoleCards { id: cards; objectName: "_playerHoleCards" }

        Node {
            id: equity
            objectName: "_winProb"
            behaviour: "WinProb"
            y: seat.noteY
            visible: false
            opacity: seat.paid ? 0 : 1

            SeatTag { objectName: "_textWinProbability"; padding: 10; label.size: 20 }
        }
        Marker { id: rebuy; objectName: "_goRebuyEffect"; y: seat.noteY }
        Marker { id: payOut; objectName: "_acquiredPayOutChipsFX"; y: seat.noteY; opacity: won.visibleChildren.length ? 0 : 1 }
        Marker { id: won; objectName: "_acquiredChipsFX"; y: seat.noteY }
        Marker { id: levelUp; objectName: "_levelUpFX" }
        CommunityAnchors {
            objectName: "_communityController"
            anchors.centerIn: parent
            width: 2 * seat.radius
            height: width
            beside: seat.parent?.bubbleBeside ?? false
        }
    }
}
