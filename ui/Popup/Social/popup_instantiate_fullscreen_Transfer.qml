import QtQuick
import QtQuick.Layouts
import Kit

Page {
    behaviour: "TransferPopup"
    titleTerm: "transfer_titie"

    VStack {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: Theme.gap

        Card {
            implicitHeight: 152

            Portrait { objectName: "_playerPortrait"; size: 104; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter }
            Label { term: "transfer_recipient"; x: 152; y: 32; role: Theme.Caption; color: Theme.secondary }
            Label { objectName: "_textUserNick"; x: 152; y: 70; width: parent.width - x - Theme.margin; role: Theme.Heading }
        }
        LabelledValue { term: "transfer_my_gold"; valueName: "_textMyGold"; valueColor: Theme.gold; boxed: true }
        Label { objectName: "_textTodayLeftGold"; Layout.fillWidth: true; role: Theme.Caption; color: Theme.secondary }
        Label { term: "transfer_amount"; role: Theme.Strong; Layout.topMargin: Theme.gap }
        HStack {
            spacing: Theme.gap

            InputField {
                objectName: "_inputGold"
                Layout.fillWidth: true
                mark: "gold"
                placeholderTerm: "transfer_amount_hint"
                limit: 18

                IconButton { objectName: "_buttonDeleteGold"; icon: "close" }
            }
            Button { objectName: "_buttonGotoShop"; term: "transfer_btn_add_gold"; icon: "add"; compact: true }
        }
        Label { objectName: "_textMyMinMax"; Layout.fillWidth: true; role: Theme.Caption; color: Theme.secondary }
        InputField {
            objectName: "_inputMessage"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            placeholderTerm: "transfer_message_hint"
            icon: "chat"

            IconButton { objectName: "_buttonDeleteMessage"; icon: "close" }
        }
    }
    Button {
        objectName: "_goSendButton"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        term: "common_send"
        kind: Theme.Primary
        visible: false
    }
}
