import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "BuyInPopup"
    spacing: 4
    titleExtras: Pill { objectName: "_textLeftTime"; icon: "timer"; role: Theme.Caption; label.size: 20 }

    Row {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.gap
        spacing: 16

        Mark { objectName: "_imageMoneyType"; anchors.verticalCenter: parent.verticalCenter; width: 52; height: 52 }
        Label { objectName: "_textAmountValue"; role: Theme.Display; size: text.length > 11 ? 54 : 72; height: 88; color: Theme.gold }
    }
    Label { objectName: "_textBlind"; Layout.fillWidth: true; color: Theme.secondary; centered: true }
    Slider { objectName: "_sliderBuyIn"; Layout.topMargin: 20 }
    HStack {
        Layout.fillWidth: true

        Button { objectName: "_buttonMinimum"; labelName: "_textMinBuyIn"; kind: Theme.Outline; compact: true; implicitHeight: 56; label.size: 22 }
        Spacer {}
        Button { objectName: "_buttonMaximum"; labelName: "_textMaxBuyIn"; kind: Theme.Outline; compact: true; implicitHeight: 56; label.size: 22 }
    }
    LabelledValue { Layout.topMargin: Theme.margin; label.objectName: "_textBalanceTitle"; valueName: "_textAvailableBalance"; boxed: true }
    VStack {
        objectName: "_goNotice"
        Layout.topMargin: 16
        spacing: 4

        Paragraph { objectName: "_textNotice"; term: "ratholing_msg"; role: Theme.Caption; centered: true }
        Label { objectName: "_textRatholingTime"; Layout.fillWidth: true; role: Theme.Caption; color: Theme.gold; centered: true }
    }

    buttons: [
        Button { objectName: "_buttonCancel"; term: "common_cancel" },
        Button { objectName: "_buttonOK"; kind: Theme.Primary }
    ]
}
