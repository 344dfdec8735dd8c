import QtQuick
import QtQuick.Layouts
import Kit

// Paying into a tournament from its table; the same face as the lobby's registration.
Dialog {
    behaviour: "TournamentConfirmInGamePopup"
    closable: false
    titleName: "_textDialogTitle"
    spacing: 16

    RegBubbleTitle {}
    Label { objectName: "_textBuyinFee"; Layout.fillWidth: true; color: Theme.secondary; centered: true }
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
        id: doubleRow
        objectName: "_goDoubleBuyin"
        Layout.fillWidth: true
        implicitHeight: Theme.touchSize
        Switch { objectName: "_toggleDoubleRebuy"; width: parent.width; term: "treg_double" }
    }
    // In the double entry's place when it cannot be taken: why not.
    LabelledValue {
        visible: !doubleRow.visible
        implicitHeight: Theme.touchSize
        term: "treg_double"
        valueName: "_textDoubleBuyin"
        valueColor: Theme.secondary
    }
    Node {
        objectName: "_goTicket"
        Layout.fillWidth: true
        implicitHeight: Theme.touchSize
        Switch { objectName: "_toggleUseTicket"; width: parent.width; term: "treg_use_ticket" }
        Label { id: ticketLabel; term: "treg_use_ticket"; width: Math.min(implicitWidth, parent.width / 2); height: parent.height; visible: noTicket.visible }
        Label {
            id: noTicket
            objectName: "_textNoTicket"
            x: parent.width - width
            width: Math.min(implicitWidth, parent.width - ticketLabel.width - Theme.gap)
            height: parent.height
            role: Theme.Caption
            fit: true
            color: Theme.secondary
        }
    }
    EqualRow {
        Layout.fillWidth: true
        Layout.topMargin: 20
        Layout.preferredHeight: Theme.buttonHeight

        Button { objectName: "_buttonCancel"; term: "common_cancel" }
        Button { objectName: "_goOKButton"; term: "common_confirm"; kind: Theme.Primary }
    }
}
