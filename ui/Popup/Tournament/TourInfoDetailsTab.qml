import QtQuick
import QtQuick.Layouts
import Kit

// The details tab: the clock, the registration window, money, players and rules.
Node {
    id: tab

    behaviour: "Information_InfoPanel"

    component Money: Row {
        property alias valueName: amount.objectName
        property alias sprite: mark.sprite

        height: 52
        spacing: 8
        layoutDirection: Qt.RightToLeft

        Label { id: amount; height: parent.height; role: Theme.Strong; color: Theme.gold }
        Mark { id: mark; objectName: "_imageMoneyType"; anchors.verticalCenter: parent.verticalCenter; width: 26; height: 26 }
    }

    ScrollView {
        anchors.fill: parent
        padding: Theme.margin
        sidePadding: Theme.margin
        spacing: Theme.gap

        VStack {
            objectName: "_goContent"
            Layout.fillWidth: true
            spacing: Theme.gap
            visible: false

            Label { objectName: "_textTitle"; Layout.fillWidth: true; role: Theme.Heading; centered: true; fit: true }
            Card {
                Layout.fillWidth: true
                implicitHeight: clock.implicitHeight + 2 * Theme.margin

                Column {
                    id: clock
                    x: Theme.margin
                    y: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    spacing: 4

                    Label { objectName: "_textPrefixTime"; width: parent.width; role: Theme.Caption; centered: true }
                    Label { objectName: "_textTime"; width: parent.width; role: Theme.Display; centered: true; fit: true }
                    Label { objectName: "_textSuffixTime"; width: parent.width; role: Theme.Caption; centered: true; fit: true }
                }
            }
            Card {
                Layout.fillWidth: true
                implicitHeight: money.implicitHeight + 2 * Theme.gap

                VStack {
                    id: money
                    x: Theme.margin
                    y: Theme.gap
                    width: parent.width - 2 * Theme.margin
                    spacing: 0

                    Item {
                        Layout.fillWidth: true
                        implicitHeight: 52

                        Label { height: parent.height; term: "mtt_info_buyin"; color: Theme.secondary }
                        Money { objectName: "_goBuyIn"; anchors.right: parent.right; valueName: "_textBuyIn" }
                        Label { objectName: "_textBuyInFreeroll"; anchors.right: parent.right; height: parent.height; term: "mtt_info_freeroll"; role: Theme.Strong; color: Theme.positive; visible: false }
                    }
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: 52

                        Label { height: parent.height; term: "mtt_info_prizepool"; color: Theme.secondary }
                        Money { anchors.right: parent.right; valueName: "_textPrizePool" }
                        Label { objectName: "_textLiveEventPrizePool"; anchors.right: parent.right; height: parent.height; role: Theme.Strong; color: Theme.gold; fit: true; visible: false }
                    }
                    LabelledValue { term: "mtt_info_entries"; valueName: "_textAllUserCount" }
                }
            }
            Card {
                Layout.fillWidth: true
                implicitHeight: (memo.visible ? memo.implicitHeight : rules.implicitHeight) + 2 * Theme.gap

                Item {
                    x: Theme.margin
                    y: Theme.gap
                    width: parent.width - 2 * Theme.margin
                    height: memo.visible ? memo.implicitHeight : rules.implicitHeight

                    TourInfoGameInfo { id: rules; objectName: "_gameInfoNoMemo"; width: parent.width }
                    TourInfoGameInfo { id: memo; objectName: "_gameInfoMemo"; width: parent.width; withMemo: true }
                }
            }
            Button {
                objectName: "_goMttStructureBtn"
                Layout.fillWidth: true
                visible: false
                kind: Theme.Outline
                icon: "account_tree"
                term: "mtt_info_structure"
            }
        }
    }
    TourInfoStructure { objectName: "_mttStructure"; anchors.fill: parent; visible: false }
}
