import QtQuick
import QtQuick.Layouts
import Kit

Card {
    behaviour: "gridItem_HandHistory_OFCUserInfo"
    implicitHeight: 312

    // One line of the board, with its hand and its scores.
    component BoardLine: Item {
        property alias count: cards.count
        property alias handName: hand.objectName

        width: parent.width
        height: cards.height

        CardLine { id: cards; x: 20; name: "_DeckCard"; cardWidth: 42 }
        Label { id: hand; x: 268; width: scores.x - x - 8; height: parent.height; size: 22; fit: true }
        Row {
            id: scores
            x: parent.width - width - 20
            y: 7
            spacing: 8

            ScoreBox { objectName: "_imageScore_0"; scoreName: "_textScore_0" }
            ScoreBox { objectName: "_imageScore_1"; scoreName: "_textScore_1" }
        }
    }

    HStack {
        x: 20
        y: 10
        width: amount.x - x - Theme.gap
        height: 36

        Pill { objectName: "_goDealerButton"; term: "hh_btn"; role: Theme.Small }
        Pill { objectName: "_goFoul"; term: "hh_foul"; role: Theme.Small; color: Theme.red }
        Label { objectName: "_textNick"; Layout.fillWidth: true; role: Theme.Strong }
    }
    Amount { id: amount; objectName: "_textChangeMoney"; y: 10 }
    BoardLine { y: 52; count: 3; handName: "_textTopHand" }
    BoardLine { y: 114; handName: "_textMiddleHand" }
    BoardLine { y: 176; handName: "_textBottomHand" }
    Divider { x: 20; y: 244; width: parent.width - 40 }
    CardLine { x: 20; y: 254; name: "_trashCard"; count: 4; cardWidth: 34; opacity: 0.7 }
    HStack {
        x: 180
        y: 256
        width: parent.width - x - 20
        height: 44

        Label { objectName: "_textFantasy"; Layout.fillWidth: true; role: Theme.Small; color: Theme.jewel }
        Label { objectName: "_textScoopScore"; role: Theme.Small; color: Theme.gold }
        Label { term: "hh_total"; role: Theme.Caption }
        ScoreBox { objectName: "_imageTotalScore"; scoreName: "_textTotalScore" }
    }
}
