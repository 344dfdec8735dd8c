import QtQuick
import QtQuick.Layouts
import Kit

// What a tournament entry costs and what pays it.
VStack {
    behaviour: "Confirm_RegistPanel"
    spacing: 16

    RegBubbleTitle {}
    Node {
        objectName: "_goGoldBuyin"
        Layout.fillWidth: true
        implicitHeight: 36
        Label { objectName: "_textBuyinFee"; width: parent.width; color: Theme.secondary; centered: true }
    }
    HStack {
        objectName: "_goTicketBuyin"
        Layout.alignment: Qt.AlignHCenter
        Mark { sprite: "ticket"; Layout.preferredWidth: 36; Layout.preferredHeight: 36 }
        Label { objectName: "_textBuyIn"; color: Theme.secondary }
    }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 16

        Mark { objectName: "_imageBuyinCurrency"; anchors.verticalCenter: parent.verticalCenter; width: 48; height: 48 }
        Label { objectName: "_textBuyinChip"; role: Theme.Display; size: text.length > 14 ? 44 : 60; height: 80; color: Theme.gold }
    }
    LabelledValue {
        term: "treg_start_chips"
        valueName: "_textStartChip"
        boxed: true
        Mark { objectName: "_imageStartChip"; anchors.verticalCenter: parent.verticalCenter; x: parent.width - parent.inset - 300; width: 30; height: 30 }
    }
    LabelledValue {
        label.objectName: "_textBalanceTitle"
        valueName: "_textAvailabelChip"
        boxed: true
        Mark { objectName: "_imageCurrency"; anchors.verticalCenter: parent.verticalCenter; x: parent.width - parent.inset - 300; width: 30; height: 30 }
    }
    LabelledValue { objectName: "_goReEntryCount"; term: "treg_reentries"; valueName: "_textReEntryBuyin"; boxed: true }
    Node {
        objectName: "_goDoubleBuyin"
        Layout.fillWidth: true
        implicitHeight: Theme.touchSize
        Switch { objectName: "_toggleDoubleRebuy"; width: parent.width; term: "treg_double" }
    }
    Label { objectName: "_textDoubleBuyin"; Layout.fillWidth: true; role: Theme.Caption; color: Theme.secondary }
    Node {
        objectName: "_goTicket"
        Layout.fillWidth: true
        implicitHeight: Theme.touchSize
        Switch { objectName: "_toggleUseTicket"; width: parent.width; term: "treg_use_ticket" }
        Label { term: "treg_use_ticket"; width: parent.width - noTicket.width - Theme.gap; height: parent.height; visible: noTicket.visible }
        Label { id: noTicket; objectName: "_textNoTicket"; x: parent.width - width; height: parent.height; color: Theme.secondary }
    }
    Paragraph { objectName: "_goDontHaveTicket"; term: "treg_need_ticket"; color: Theme.negative; centered: true }
    EqualRow {
        Layout.fillWidth: true
        Layout.topMargin: 20
        Layout.preferredHeight: Theme.buttonHeight

        Button { objectName: "_buttonCancel"; term: "common_cancel" }
        Button { objectName: "_goOKButton"; term: "treg_register"; kind: Theme.Primary }
    }
}
