import QtQuick
import QtQuick.Layouts
import Kit

// One agent for the club's hosts: the members of his downline, and the chips granted to him and claimed back.
Page {
    behaviour: "ClubManageAgentPopup"
    titleTerm: "clubprofile_manage_agent"

    TabBar {
        id: tabs
        objectName: "_tabs"
        width: parent.width

        Tab { objectName: "_tabDownline"; term: "manageagent_tab_downline"; checked: true }
        Tab { objectName: "_tabGrantCredit"; term: "manageagent_tab_credit" }
    }
    HStack {
        id: rate
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; margins: Theme.margin }
        spacing: Theme.gap

        LabelledValue { term: "clubprofile_agent_rate"; valueName: "_textRakebackRate"; boxed: true }
        IconButton { objectName: "_buttonRakebackRateEdit"; icon: "edit"; visible: false }
    }
    Node {
        objectName: "_goDownlineTab"
        anchors { left: parent.left; right: parent.right; top: rate.bottom; bottom: parent.bottom; topMargin: Theme.gap }

        VStack {
            anchors.fill: parent
            spacing: Theme.gap

            HStack {
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                spacing: Theme.gap

                InputField {
                    objectName: "_inputMemberNickname"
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

                CheckBox { objectName: "_toggleShowOnlyCurrentDownline"; term: "manageagent_only_downline"; Layout.fillWidth: true }
                Label { term: "manageagent_downline_count"; role: Theme.Caption; color: Theme.secondary }
                Label { objectName: "_textMembersCount"; role: Theme.Caption; color: Theme.secondary }
            }
            RecyclingList { objectName: "_scroll"; Layout.fillHeight: true; sidePadding: Theme.margin; spacing: Theme.gap; padding: 4; rowSize: 120 }
            Button { objectName: "_buttonSave"; term: "common_save"; kind: Theme.Primary; Layout.fillWidth: true; Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin; Layout.bottomMargin: Theme.margin }
        }
        EmptyState { objectName: "_goNoData"; anchors.centerIn: parent; icon: "group"; term: "clubmembers_no_members"; visible: false }
    }
    Node {
        objectName: "_goGrantCreditTab"
        anchors { left: parent.left; right: parent.right; top: rate.bottom; bottom: parent.bottom; topMargin: Theme.gap }
        visible: false

        VStack {
            anchors.fill: parent
            spacing: Theme.gap

            RecyclingList { objectName: "_scrollCredit"; Layout.fillHeight: true; sidePadding: Theme.margin; padding: 4; rowSize: 112 }
            HStack {
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.bottomMargin: Theme.margin
                spacing: Theme.gap

                Button { objectName: "_buttonClaimBack"; term: "common_claim"; Layout.fillWidth: true }
                Button { objectName: "_buttonSendOut"; term: "common_send"; kind: Theme.Primary; Layout.fillWidth: true }
            }
        }
        EmptyState { objectName: "_goNoDataCredit"; anchors.centerIn: parent; icon: "toll"; term: "manageagent_no_credit"; visible: false }
    }
}
