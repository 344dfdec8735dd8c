import QtQuick
import ".."
import "../actions"
import "../seats"
import "../felt"
import Kit

// From the top: the opponents' boards, a strip for their deals, the table's texts or three players' points, the near board,
// and its hand.
TableFrame {
    behaviour: "OFCGameTable"
    felt.x: 2
    felt.y: 138
    felt.width: 716
    felt.height: 960
    emojiButton.x: 28
    emojiButton.y: 1004
    cornerRow.x: 140
    cornerRow.y: 88
    noticeTop: 562

    component Place: Node {
        property alias buttonX: button.x
        property alias buttonY: button.y

        Marker { id: button; objectName: "Button" }
    }

    Node {
        behaviour: "SeatRing"
        anchors.fill: parent

        Node {
            objectName: "_seatRingObject"

            Place { objectName: "Seat_0"; x: 360; y: 878; buttonX: -162; buttonY: -96 }
            Place { objectName: "Seat_1"; x: 360; y: 344; buttonX: -154; buttonY: -86 }
        }
        Node {
            objectName: "_seatRingObject"

            Place { objectName: "Seat_0"; x: 360; y: 878; buttonX: -162; buttonY: -96 }
            Place { objectName: "Seat_1"; x: 182; y: 382; buttonX: -134; buttonY: -100 }
            Place { objectName: "Seat_2"; x: 538; y: 382; buttonX: -134; buttonY: -100 }
        }
        DealerButton {}
        // The seats of heads-up and of three players: only those of the table's own count are made.
        Deferred {
            objectName: "_goOFCPlayerSeat_2"
            visible: false

            Node {
                NearSeat {}
                BoardSeat { cardWidth: 76; radius: 36; portraitY: -150; handY: 238 }
            }
        }
        Deferred {
            objectName: "_goOFCPlayerSeat_3"
            visible: false

            Node {
                NearSeat {}
                CompactSeat {}
                CompactSeat {}
            }
        }
    }
    Node {
        objectName: "_ofcUIController"
        behaviour: "OFCUIController"
        anchors.fill: parent

        InfoPlate {
            objectName: "_goTableInfo"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 617
            textWidth: info.width
            textHeight: info.height

            Row {
                id: info
                anchors.centerIn: parent
                spacing: Theme.margin

                InfoText { objectName: "_textGameRule"; size: 20 }
                InfoText { objectName: "_textStakes"; size: 20 }
                InfoText { objectName: "_textClubGameInfo"; size: 20 }
            }
        }
        ScoreBoard { objectName: "_ofcScoreBoard" }
        OptionBox { objectName: "_buttonSitout"; x: Theme.margin; y: 1224; toggleName: "_toggleSitout"; term: "action_sitout_next_hand" }
        CardCounter { objectName: "_cardCountController"; y: 98 }
    }
}
