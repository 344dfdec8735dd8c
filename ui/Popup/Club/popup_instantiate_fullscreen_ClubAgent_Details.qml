import QtQuick
import QtQuick.Layouts
import Kit

// An agent's fees and winnings in total, last week and this week, and the way to his members.
Page {
    behaviour: "ClubAgentDetailPopup"
    titleTerm: "clubprofile_detail"

    ScrollView {
        anchors.fill: parent
        padding: Theme.margin
        sidePadding: Theme.margin
        spacing: Theme.gap

        LabelledValue { term: "clubprofile_agent_rate"; valueName: "_textRakebackRate" }
        LabelledValue { term: "clubprofile_members"; valueName: "_textMemberCount" }
        Label { term: "common_fee"; role: Theme.Strong; Layout.topMargin: Theme.gap }
        LabelledValue { term: "clubprofile_total"; valueName: "_textTotalFee" }
        LabelledValue { term: "clubprofile_last_week"; valueName: "_textLastWeekFee" }
        LabelledValue { term: "clubprofile_this_week"; valueName: "_textThisWeekFee" }
        Label { term: "clubmembers_filter_winloss"; role: Theme.Strong; Layout.topMargin: Theme.gap }
        LabelledValue { term: "clubprofile_total"; valueName: "_textTotalWinnings" }
        LabelledValue { term: "clubprofile_last_week"; valueName: "_textLastWeekWinnings" }
        LabelledValue { term: "clubprofile_this_week"; valueName: "_textThisWeekWinnings" }
        Button { objectName: "_buttonMemberList"; term: "clubprofile_member_list"; icon: "group"; Layout.fillWidth: true; Layout.topMargin: Theme.gap }
    }
}
