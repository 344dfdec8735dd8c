import QtQuick
import QtQuick.Layouts
import Kit

// One amount for each ticked member: sent out from the club's chips, or claimed back.
Page {
    behaviour: "ClubSendOutAndClaimBackPopup"
    titleTerm: "sendout_title"

    VStack {
        anchors { fill: parent; topMargin: Theme.gap }
        spacing: Theme.gap

        VStack {
            objectName: "_goSendOut"
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: 4

            HStack {
                Layout.fillWidth: true
                spacing: Theme.gap

                LabelledValue { term: "counter_club_chips"; valueName: "_textCurrentClubChips"; valueColor: Theme.gold; boxed: true }
                IconButton { objectName: "_goAddChipButton"; icon: "add_circle_outline" }
            }
            Label { objectName: "_textCommissionNotice"; Layout.fillWidth: true; role: Theme.Caption; color: Theme.secondary; wrapMode: Text.WordWrap }
        }
        VStack {
            objectName: "_goClaimBack"
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: 4

            Label { objectName: "_textMaximumClaimBackPerPerson"; Layout.fillWidth: true; role: Theme.Caption; color: Theme.secondary }
            CheckBox { objectName: "_toggleClaimBackAll"; term: "claimback_all"; Layout.fillWidth: true }
        }
        HStack {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: Theme.gap

            InputField { objectName: "_inputSendChips"; Layout.fillWidth: true; mark: "club_chip"; contentType: Theme.Integer; placeholderTerm: "sendout_amount_hint"; limit: 12 }
            Label { objectName: "_textSelectedUserCount"; role: Theme.Strong }
        }
        RecyclingList { objectName: "_scroll"; Layout.fillHeight: true; sidePadding: Theme.margin; spacing: Theme.gap; padding: 4; rowSize: 120 }
        Label { objectName: "_textResultTotal"; Layout.fillWidth: true; Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin; role: Theme.Strong; horizontalAlignment: Text.AlignRight }
        Button { objectName: "_buttonConfirm"; term: "common_confirm"; kind: Theme.Primary; Layout.fillWidth: true; Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin; Layout.bottomMargin: Theme.margin }
    }
    EmptyState { objectName: "_goNoData"; anchors.centerIn: parent; icon: "group"; term: "clubmembers_no_members"; visible: false }
}
