import QtQuick
import QtQuick.Layouts
import Kit

// The club's cash desk: the chips it can hand out, its members by balance, ticked to send chips or claim them back.
Page {
    behaviour: "ClubCounterPopup"
    titleTerm: "counter_title"
    actions: [
        IconButton { objectName: "_buttonTradeTab"; icon: "receipt_long" },
        IconButton { objectName: "_buttonMembersTab"; icon: "group"; visible: false }
    ]

    ClubRecordList {
        objectName: "_tradeRecords"
        anchors { fill: parent; topMargin: Theme.gap }
        visible: false
    }
    VStack {
        objectName: "_goMembersTab"
        anchors { fill: parent; topMargin: Theme.gap }
        spacing: Theme.gap

        VStack {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: 4

            HStack {
                Layout.fillWidth: true
                spacing: Theme.gap

                LabelledValue { term: "counter_club_chips"; valueName: "_textClubOrAgentChips"; valueColor: Theme.gold }
                IconButton { objectName: "_goChipsButton"; icon: "add_circle_outline"; visible: false }
            }
            LabelledValue { term: "counter_member_chips"; valueName: "_textAllMembersChips" }
        }
        HStack {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: Theme.gap

            InputField {
                objectName: "_inputSearchMember"
                Layout.fillWidth: true
                icon: "search"
                placeholderTerm: "clubmembers_search_hint"
                limit: 12

                IconButton { objectName: "_goSearchCancelButton"; icon: "close"; visible: false }
            }
            Button { objectName: "_buttonSearch"; term: "common_search"; compact: true }
        }
        HStack {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: Theme.gap

            ComboBox { objectName: "_comboBoxFilter"; sorts: true; optionTerms: ["counter_sort_chips"] }
            Label { term: "club_member"; Layout.fillWidth: true; role: Theme.Caption; color: Theme.secondary; horizontalAlignment: Text.AlignRight }
            Label { objectName: "_textMemberCount"; role: Theme.Caption; color: Theme.secondary }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RecyclingList { objectName: "_scroll"; anchors.fill: parent; sidePadding: Theme.margin; spacing: Theme.gap; padding: 4; rowSize: 120 }
            EmptyState { objectName: "_goNoData"; anchors.centerIn: parent; icon: "group"; term: "clubmembers_no_members"; visible: false }
        }
        HStack {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.bottomMargin: Theme.margin
            spacing: Theme.gap

            Button { objectName: "_buttonClaimBack"; term: "common_claim"; Layout.fillWidth: true }
            Button { objectName: "_buttonSendOut"; term: "common_send"; kind: Theme.Primary; Layout.fillWidth: true }
        }
    }
}
