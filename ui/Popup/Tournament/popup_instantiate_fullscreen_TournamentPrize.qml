import QtQuick
import QtQuick.Layouts
import Kit

// The player's result.
Dialog {
    behaviour: "TournamentPrizePopup"
    closable: false
    spacing: 12

    component Digits: Row {
        property string name
        Layout.alignment: Qt.AlignHCenter
        spacing: 2
        // Four places: with three, a place from 1000 on would need a picture "result_num_10" that the atlas does not
        // have, and read as its last two digits.
        Repeater {
            model: 4
            Picture { objectName: name; width: 56; height: 84; atlas: "result" }
        }
    }

    Pill { objectName: "_goAbnormally"; Layout.alignment: Qt.AlignHCenter; icon: "warning"; term: "mtt_result_abnormal"; textColor: Theme.secondary }

    VStack {
        objectName: "_goNormalPrize"
        Layout.fillWidth: true
        spacing: 8

        Icon { objectName: "_goWinner"; Layout.alignment: Qt.AlignHCenter; name: "emoji_events"; size: 88; color: Theme.gold }
        Label { objectName: "_goFirst"; Layout.fillWidth: true; term: "mtt_result_first"; role: Theme.Title; color: Theme.gold; centered: true }
        Label { objectName: "_goSecond"; Layout.fillWidth: true; term: "mtt_result_second"; role: Theme.Title; color: Theme.gold; centered: true }
        Label { objectName: "_goThird"; Layout.fillWidth: true; term: "mtt_result_third"; role: Theme.Title; color: Theme.gold; centered: true }
        VStack {
            objectName: "_goAnotherWinner"
            Layout.fillWidth: true
            spacing: 0

            Digits { name: "_imageAnotherWinnerRank" }
            Label { Layout.fillWidth: true; term: "mtt_result_place_title"; role: Theme.Caption; color: Theme.secondary; centered: true }
        }
        Label { objectName: "_goMultiDayWinner"; Layout.fillWidth: true; term: "mtt_result_next_day"; role: Theme.Strong; centered: true }
        Label { objectName: "_goCongratulations"; Layout.fillWidth: true; term: "mtt_result_congratulations"; role: Theme.Heading; centered: true }

        VStack {
            objectName: "_goLoser"
            Layout.fillWidth: true
            spacing: 4

            Icon { Layout.alignment: Qt.AlignHCenter; name: "flag"; size: 72; color: Theme.secondary }
            Label { objectName: "_textLoserRank"; Layout.fillWidth: true; role: Theme.Display; centered: true }
        }
        Label { objectName: "_goBusted"; Layout.fillWidth: true; term: "mtt_result_busted"; role: Theme.Heading; centered: true }

        Card {
            objectName: "_goReward"
            Layout.fillWidth: true
            implicitHeight: rewards.implicitHeight + 2 * Theme.gap
            color: Theme.raised

            Column {
                id: rewards
                anchors.centerIn: parent
                spacing: 4

                Label { anchors.horizontalCenter: parent.horizontalCenter; term: "mtt_result_prize"; role: Theme.Caption; color: Theme.secondary }
                TournamentPrize { objectName: "_prizeFirst"; anchors.horizontalCenter: parent.horizontalCenter; role: Theme.Heading }
                TournamentPrize { objectName: "_prizeSecond"; anchors.horizontalCenter: parent.horizontalCenter }
                Label { objectName: "_textLiveEventTitle"; anchors.horizontalCenter: parent.horizontalCenter; width: 480; role: Theme.Strong; color: Theme.gold; centered: true; elide: Text.ElideRight }
            }
        }
        Paragraph { objectName: "_goThankyou"; term: "mtt_result_thanks"; centered: true; color: Theme.secondary }
    }

    VStack {
        objectName: "_goBubblePrize"
        Layout.fillWidth: true
        spacing: 8

        Label { Layout.fillWidth: true; term: "mtt_result_bubble"; role: Theme.Heading; centered: true }
        Digits { name: "_imageBubbleRank" }
        TournamentPrize { objectName: "_bubblePrize"; Layout.alignment: Qt.AlignHCenter; role: Theme.Heading }
    }

    Row {
        objectName: "_goWinningHand"
        Layout.alignment: Qt.AlignHCenter
        spacing: 4

        Repeater {
            model: 9
            CardView { objectName: "_winningHand"; width: 54; visible: index !== 1 && index !== 3 }
        }
    }

    buttons: [
        Button { objectName: "_buttonLobby"; term: "mtt_result_lobby" },
        Button { objectName: "_goWatchingBtn"; term: "mtt_result_watch"; kind: Theme.Primary }
    ]
}
