import QtQuick
import QtQuick.Layouts
import Kit

// The statistics of one kind of game: three figures, the best hand, and how the player plays as six shares.
VStack {
    property alias rateTerm: rate.term

    component Figure: Panel {
        property alias term: caption.term
        property alias valueName: value.objectName
        property alias valueColor: value.color

        implicitHeight: 112
        radius: Theme.smallRadius
        color: Theme.card

        Label { id: caption; x: 20; y: 14; width: parent.width - 2 * x; height: 32; role: Theme.Caption; color: Theme.secondary; fit: true }
        Label { id: value; x: 20; y: 50; width: caption.width; height: 48; text: "0"; role: Theme.Heading; fit: true }
    }
    component Share: Item {
        property alias term: caption.term
        property alias textName: value.objectName
        property alias gaugeName: gauge.objectName

        implicitHeight: 72

        Label { id: caption; width: gauge.width - value.width - Theme.gap; height: 36; role: Theme.Caption; color: Theme.secondary; fit: true }
        Label { id: value; x: gauge.width - width; width: 84; height: 36; text: "0%"; role: Theme.Strong; horizontalAlignment: Text.AlignRight }
        // A full share fills 174 units, whatever the column's width.
        BarGauge { id: gauge; y: 48; width: 174; height: 12; fillColor: Theme.jewel }
    }

    behaviour: "ProfileGameInfo"
    Layout.fillWidth: true
    spacing: Theme.gap

    EqualRow {
        spacing: Theme.gap

        Figure { term: "profile_stat_hands"; valueName: "_textPlayHands" }
        Figure { term: "profile_biggestpotwon"; valueName: "_textBiggestPot"; valueColor: Theme.gold }
        Figure { id: rate; term: "profile_stat_winrate"; valueName: "_textWinningRate" }
    }
    Card {
        implicitHeight: 200

        Label { x: 24; y: 16; width: parent.width - 48; height: 36; term: "profile_stat_besthand"; role: Theme.Caption; color: Theme.secondary }
        Row {
            x: 24
            y: 60
            spacing: 10

            Repeater {
                model: 5
                PlayingCard { objectName: "_imageBestHandCard"; width: 76; sprite: "card_back_variation_0" }
            }
        }
        Label { objectName: "_textBesthand"; x: 24 + 5 * 86 + 8; y: 60; width: parent.width - x - 24; height: 108; role: Theme.Strong; wrapMode: Text.WordWrap; verticalAlignment: Text.AlignVCenter }
    }
    Card {
        implicitHeight: grid.implicitHeight + 2 * Theme.margin

        GridLayout {
            id: grid
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * x
            columns: 2
            columnSpacing: 2 * Theme.margin
            rowSpacing: Theme.gap

            Share { term: "profile_stat_vpip"; textName: "_textVPIP"; gaugeName: "_rtVPIPGauge"; Layout.fillWidth: true }
            Share { term: "profile_stat_per"; textName: "_textPER"; gaugeName: "_rtPERGauge"; Layout.fillWidth: true }
            Share { term: "profile_stat_cbet"; textName: "_textCBet"; gaugeName: "_rtCBetGauge"; Layout.fillWidth: true }
            Share { term: "profile_stat_3bet"; textName: "_text3Bets"; gaugeName: "_rt3BetsGauge"; Layout.fillWidth: true }
            Share { term: "profile_stat_wtsd"; textName: "_textWTSD"; gaugeName: "_rtWTSDGauge"; Layout.fillWidth: true }
            Share { term: "profile_stat_wmsd"; textName: "_textWMSD"; gaugeName: "_rtWMSDGauge"; Layout.fillWidth: true }
        }
    }
}
