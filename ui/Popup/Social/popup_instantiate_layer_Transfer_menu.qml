import QtQuick
import QtQuick.Layouts
import Kit
import "rows"

Dialog {
    behaviour: "MenuTransferPopup"
    titleTerm: "transfer_titie"

    VStack {
        objectName: "_goForm"
        Layout.fillWidth: true
        spacing: Theme.gap

        LabelledValue { term: "transfer_my_gold"; valueName: "_textMyGold"; valueColor: Theme.gold; boxed: true }
        Label { objectName: "_textTodayLeftGold"; Layout.fillWidth: true; role: Theme.Caption; color: Theme.secondary }
        Label { term: "transfer_recipient"; role: Theme.Strong; Layout.topMargin: Theme.gap }
        HStack {
            spacing: Theme.gap

            InputField {
                objectName: "_inputNickname"
                Layout.fillWidth: true
                icon: "person"
                placeholderTerm: "transfer_nickname_hint"
                limit: 12

                IconButton { objectName: "_buttonNicknameCancel"; icon: "close" }
            }
            Button { objectName: "_buttonFollowerList"; term: "transfer_btn_following"; icon: "group"; compact: true }
        }
        Label { objectName: "_textNickCheckErrorMsg"; Layout.fillWidth: true; role: Theme.Caption; color: Theme.negative }
        Label { term: "transfer_amount"; role: Theme.Strong }
        HStack {
            spacing: Theme.gap

            InputField {
                objectName: "_inputGold"
                Layout.fillWidth: true
                mark: "gold"
                placeholderTerm: "transfer_amount_hint"
                limit: 18

                IconButton { objectName: "_buttonGoldCancel"; icon: "close" }
            }
            Button { objectName: "_buttonGoldPlus"; term: "transfer_btn_add_gold"; icon: "add"; compact: true }
        }
        Label { objectName: "_goSendErrorMsg"; Layout.fillWidth: true; role: Theme.Caption; color: Theme.secondary }
        EqualRow {
            Layout.topMargin: Theme.gap

            Button { objectName: "_buttonRecord"; term: "transfer_btn_records"; icon: "history" }
            Button { objectName: "_goNextButton"; term: "common_next"; kind: Theme.Primary; visible: false }
        }
    }
    VStack {
        objectName: "_goSendGold"
        Layout.fillWidth: true
        spacing: Theme.gap
        visible: false

        Label { term: "transfer_send_check"; role: Theme.Heading }
        Label { term: "transfer_recipient"; role: Theme.Caption; color: Theme.secondary }
        TransferTarget { objectName: "_sendUserInfo" }
        Label { term: "transfer_amount"; role: Theme.Caption; color: Theme.secondary }
        Label { objectName: "_textGold"; Layout.fillWidth: true; role: Theme.Display; color: Theme.gold; centered: true; fit: true }
        EqualRow {
            Layout.topMargin: Theme.gap

            Button { objectName: "_buttonSendBack"; term: "common_cancel" }
            Button { objectName: "_buttonSendConfirm"; term: "common_send"; kind: Theme.Primary }
        }
    }
    VStack {
        objectName: "_goFollowerList"
        behaviour: "TransferFollowerList"
        Layout.fillWidth: true
        spacing: Theme.gap
        visible: false

        HStack {
            Label { term: "transfer_picker_title"; role: Theme.Heading; Layout.fillWidth: true }
            IconButton { objectName: "_buttonPickerClose"; icon: "close" }
        }
        HStack {
            spacing: Theme.gap

            InputField {
                objectName: "_inputSearchUser"
                Layout.fillWidth: true
                icon: "search"
                placeholderTerm: "playerlist_search_hint"
                limit: 12

                IconButton { objectName: "_buttonErase"; icon: "close" }
            }
            Button { objectName: "_buttonSearch"; term: "common_search"; compact: true }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 560

            RecyclingList { objectName: "_scroll"; anchors.fill: parent; spacing: Theme.gap; rowSize: Theme.rowHeight }
            EmptyState { objectName: "_goNoData"; anchors.centerIn: parent; icon: "group"; term: "transfer_picker_empty"; visible: false }
        }
        Button { objectName: "_goOKBtn"; term: "common_ok"; kind: Theme.Primary; Layout.fillWidth: true; visible: false }
    }
}
