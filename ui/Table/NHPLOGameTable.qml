import QtQuick
import "felt"
import "seats"
import "actions"
import "tournament"
import Kit

TableFrame {
    behaviour: "NHPLOGameTable"

    InfoPlate {
        readonly property bool reachesTheBets: y + height > 796

        anchors.horizontalCenter: parent.horizontalCenter
        // Side pots push it down, and then take its place, as further boards do.
        y: pots.rows > 0 || pots.insured ? 704 : 648
        textWidth: Math.max(info.contentWidth, blindsUp.contentWidth)
        textHeight: lines.height
        opacity: reachesTheBets || pots.rows > 1 || pots.runsAgain || dealer.runsAgain ? 0 : 1

        Column {
            id: lines
            anchors.centerIn: parent
            width: 340

            InfoText { id: info; objectName: "_textInfo"; width: parent.width; wrapMode: Text.Wrap; maximumLineCount: 5 }
            InfoText {
                id: blindsUp
                objectName: "_textBlindsUpTimeInfo"
                width: parent.width
                visible: text !== ""
                color: Theme.gold
                fit: true
            }
        }
    }
    Marker { objectName: "_transformFoldCardDest"; x: parent.width / 2; y: 570 }
    Pill {
        objectName: "_textMainPot"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 406
        color: Theme.shade
        textColor: Theme.gold
    }

    CardDealer { id: dealer }
    Pots { id: pots }
    DealerButton { objectName: "_dealerButton" }
    SeatRing {}
    Node { behaviour: "NHPLOResultFXController" }

    Pill { objectName: "_textHands"; x: 552 - width / 2; y: 1062; textColor: Theme.gold; label.size: 22 }

    cornerButtons: RankingButton { objectName: "_tounamentButton" }
    controls: [
        BreakTime { objectName: "_breakPopup"; anchors.horizontalCenter: parent.horizontalCenter; y: 440 },
        Row {
            x: Theme.margin
            y: 964
            spacing: Theme.gap

            Button { objectName: "_goRebuyButton"; term: "table_rebuy"; kind: Theme.Positive; compact: true; width: 116; visible: false }
            Button { objectName: "_goAddOnButton"; term: "table_addon"; kind: Theme.Positive; compact: true; width: 116; visible: false }
        },
        Button {
            objectName: "_goRegisterButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1152
            width: 360
            term: "table_register"
            kind: Theme.Primary
            visible: false
        },
        InputPanel { anchors.fill: parent }
    ]
}
