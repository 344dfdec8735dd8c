import QtQuick
import QtQuick.Layouts
import "../Table/insurance"
import Kit

Dialog {
    id: dialog

    // No more cards than this are unseen on a flop.
    readonly property int mostOuts: 45

    behaviour: "AllinInsurancePopup"
    titleTerm: "insurance_title"
    closable: false
    actionType: Theme.NoAction
    panel.width: 672
    spacing: Theme.gap
    titleExtras: Pill { objectName: "_textRemainTime"; icon: "timer"; textColor: Theme.countdown }

    // A line of cards that share the width, and scroll once there are too many for it.
    component Strip: ScrollView {
        default property alias cards: line.data

        horizontal: true

        HStack { id: line; Layout.preferredWidth: Math.max(implicitWidth, dialog.panel.width - 2 * dialog.padding); spacing: 8 }
    }
    component Figure: Item {
        property alias term: caption.term
        property alias valueName: value.objectName
        property alias color: value.color

        Layout.fillWidth: true
        implicitHeight: 72

        Label { id: caption; width: parent.width; role: Theme.Caption; centered: true }
        Label { id: value; y: 30; width: parent.width; height: 42; role: Theme.Heading; centered: true; fit: true }
    }

    BarGauge { objectName: "_imageRemainTime"; Layout.bottomMargin: 8; fillColor: Theme.countdown }
    Strip {
        objectName: "_scrollPots"
        Layout.preferredHeight: 72

        Repeater { model: 8; PotItem { objectName: "_PotItemList" } }
    }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 8

        Repeater {
            model: 5

            Rectangle {
                width: 64
                height: 90
                radius: 8
                color: Theme.page

                CardView { objectName: "_imageComCard"; anchors.fill: parent }
            }
        }
    }
    Strip {
        Layout.preferredHeight: 140

        Repeater { model: 9; PlayerItem { required property int index; objectName: "_UserItemList"; own: index === 0 } }
    }
    LabelledValue { Layout.preferredHeight: 36; term: "insurance_outs"; valueName: "_textOutsCount" }
    ScrollView {
        objectName: "_scrollOuts"
        Layout.preferredHeight: Math.min(contentHeight, 316)
        alwaysMarked: true
        spacing: 0

        // The padding keeps the last column clear of the scroll marker.
        Flow {
            Layout.fillWidth: true
            rightPadding: 16

            Repeater { model: dialog.mostOuts; OutsCard { objectName: "_OutsItemList" } }
        }
        Label { objectName: "_goChopText"; Layout.preferredHeight: 34; term: "insurance_chop"; role: Theme.Caption }
        Flow {
            Layout.fillWidth: true
            rightPadding: 16

            Repeater { model: dialog.mostOuts; OutsCard { objectName: "_ChopItemList" } }
        }
    }
    Divider {}
    HStack {
        Figure { implicitWidth: 230; term: "insurance_premium"; valueName: "_textPremium"; color: Theme.gold }
        Figure { implicitWidth: 120; term: "hh_odds"; valueName: "_textOdds" }
        Figure { implicitWidth: 230; term: "insurance_payout"; valueName: "_textPayout"; color: Theme.positive }
    }
    Slider { objectName: "_sliderInvestment" }
    HStack {
        Label { objectName: "_textInvestment"; Layout.fillWidth: true; role: Theme.Caption; fit: true }
        Label {
            objectName: "_textMandatoryPremium"
            Layout.fillWidth: true
            role: Theme.Caption
            color: Theme.countdown
            horizontalAlignment: Text.AlignRight
            fit: true
        }
    }
    buttons: [
        Button { objectName: "_buttonSkip"; term: "rit_skip" },
        Button {
            id: buy
            objectName: "_btnBuyPremium"
            kind: Theme.Primary

            Label { y: 10; width: buy.width; term: "insurance_buy"; role: Theme.Strong; color: buy.textColor; centered: true }
            Label { objectName: "_textBuyPremium"; x: Theme.gap; y: 44; width: buy.width - 2 * x; role: Theme.Strong; color: buy.textColor; centered: true; fit: true }
        }
    ]
}
