import QtQuick
import Kit

// One of a club's games: a ring table with its stake and clock, or a tournament with its buy-in and start.
Node {
    id: row

    behaviour: "gridItem_Club_Game_Table"
    height: Theme.rowHeight

    // A ring game's card is not tapped, yet looks as every other card does.
    CardButton { objectName: "_buttonInformation"; anchors.fill: parent; opacity: 1 }
    Column {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        spacing: 4

        Pill { objectName: "_textGameType"; anchors.horizontalCenter: parent.horizontalCenter; role: Theme.Small; color: Theme.seats }
        Pill { objectName: "_textGameType2"; anchors.horizontalCenter: parent.horizontalCenter; role: Theme.Small; visible: false }
    }
    Label {
        objectName: "_textName"
        x: 128
        y: 14
        width: stake.x - x - Theme.gap
        height: 40
        role: Theme.Strong
    }
    Row {
        x: 128
        y: 58
        height: 30
        spacing: 8

        Pill { objectName: "_textEntry"; anchors.verticalCenter: parent.verticalCenter; icon: "person"; role: Theme.Small }
        Pill { objectName: "_textTime"; anchors.verticalCenter: parent.verticalCenter; icon: "schedule"; role: Theme.Small }
    }
    Row {
        x: 128
        y: 92
        height: 28
        spacing: 6

        Icon { objectName: "_goUnion"; name: "hub"; size: 24; color: Theme.jewel; visible: false }
        Icon { objectName: "_goAuthorized"; name: "verified_user"; size: 24; color: Theme.gold; visible: false }
        Icon { objectName: "_goRegistered"; name: "how_to_reg"; size: 24; color: Theme.positive; visible: false }
        Icon { objectName: "_goWaiting"; name: "hourglass_empty"; size: 24; color: Theme.secondary; visible: false }
        Repeater {
            model: 7
            Icon { objectName: "_options"; size: 24; color: Theme.secondary; visible: false }
        }
    }
    Label {
        id: stake
        objectName: "_textStake"
        x: enter.x - width - Theme.gap
        y: 14
        height: 40
        role: Theme.Heading
        color: Theme.gold
    }
    // The amount alone comes from the row; the word before it is the template's.
    Row {
        x: enter.x - width - Theme.gap
        y: 92
        spacing: 6

        Label { height: 30; role: Theme.Caption; term: "common_buy-in" }
        Label { objectName: "_textBuyIn"; height: 30; role: Theme.Caption }
    }
    Button {
        id: enter
        objectName: "_buttonEnter"
        x: row.width - width - 16
        anchors.verticalCenter: parent.verticalCenter
        compact: true
        kind: Theme.Positive
    }
}
