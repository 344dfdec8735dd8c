import QtQuick
import Kit

TableFrame {
    behaviour: "NHPLOGameTable"

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 648
        width: 380

        Label {
            objectName: "_textInfo"
            width: parent.width
            role: Theme.Caption
            centered: true
            wrapMode: Text.Wrap
            maximumLineCount: 5
            style: Text.Raised
        }
        Label { objectName: "_textBlindsUpTimeInfo"; width: parent.width; size: 22; color: Theme.gold; centered: true; fit: true }
    }
    Marker { objectName: "_transformFoldCardDest"; x: parent.width / 2; y: 570 }
    Pill {
        objectName: "_textMainPot"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 456
        color: Theme.shade
        textColor: Theme.gold
    }

    // TODO(wire-up): the board (CardDealingController), the chips (ChipsController), the SeatRing and the DealerButton
    Node { behaviour: "NHPLOResultFXController" }

    Pill { objectName: "_textHands"; x: 518 - width / 2; y: 1062; textColor: Theme.gold; label.size: 22 }

    cornerButtons: IconButton { objectName: "_tounamentButton"; icon: "poll"; iconSize: 36; fill: Theme.card }
    controls: [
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
        }
        // TODO(wire-up): the action panel (NHPLOInputController)
    ]
}
