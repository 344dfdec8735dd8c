import QtQuick
import QtQuick.Layouts
import Kit

// Chips sent to one agent, or claimed back from him.
Page {
    behaviour: "ClubSendOutAndClaimBackToAgentPopup"
    titleTerm: "sendout_title_agent"

    VStack {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        LabelledValue { term: "sendout_most"; valueName: "_textChips"; valueColor: Theme.gold; boxed: true }
        Node {
            objectName: "_goSendOut"
            Layout.fillWidth: true
            implicitHeight: notice.implicitHeight
            Label { id: notice; objectName: "_textCommision"; width: parent.width; role: Theme.Caption; color: Theme.secondary; wrapMode: Text.WordWrap }
        }
        Node {
            objectName: "_goClaimBack"
            Layout.fillWidth: true
            implicitHeight: all.implicitHeight
            CheckBox { id: all; objectName: "_toggleClaimBackAll"; term: "claimback_all"; width: parent.width }
        }
        InputField { objectName: "_inputChipAmount"; Layout.fillWidth: true; mark: "club_chip"; contentType: Theme.Integer; placeholderTerm: "sendout_amount_hint"; limit: 12 }
        Spacer {}
        Button { objectName: "_buttonConfirm"; term: "common_confirm"; kind: Theme.Primary; Layout.fillWidth: true }
    }
}
