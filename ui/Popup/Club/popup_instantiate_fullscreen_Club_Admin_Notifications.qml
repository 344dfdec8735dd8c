import QtQuick
import QtQuick.Layouts
import Kit

// A host writes a notice to the club's members, managers or agents.
Page {
    behaviour: "ClubSendNotificationPopup"
    titleTerm: "club_noti_send_title"

    ScrollView {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: send.top; bottomMargin: Theme.gap }
        padding: Theme.margin
        sidePadding: Theme.margin
        spacing: Theme.gap

        HStack {
            Layout.fillWidth: true
            Label { term: "club_noti_title"; role: Theme.Heading; Layout.fillWidth: true }
            Label { objectName: "_textTitleLimit"; role: Theme.Caption; color: Theme.secondary }
        }
        InputField { objectName: "_inputTitle"; placeholderTerm: "input_title" }
        HStack {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            Label { term: "club_noti_body"; role: Theme.Heading; Layout.fillWidth: true }
            Label { objectName: "_textBodyLimit"; role: Theme.Caption; color: Theme.secondary }
        }
        TextArea { objectName: "_inputBody"; placeholderTerm: "message_input"; Layout.preferredHeight: 360 }
        Label { term: "club_noti_to"; role: Theme.Heading; Layout.fillWidth: true; Layout.topMargin: Theme.gap }
        Card {
            implicitHeight: recipients.implicitHeight + 2 * Theme.gap

            VStack {
                id: recipients
                x: Theme.margin
                y: Theme.gap
                width: parent.width - 2 * Theme.margin
                Switch { objectName: "_toggleMembers"; term: "club_noti_to_members"; checked: true }
                Switch { objectName: "_toggleManagers"; term: "club_noti_to_managers"; checked: true }
                Switch { objectName: "_toggleAgents"; term: "club_noti_to_agents"; checked: true }
            }
        }
    }
    Button {
        id: send
        objectName: "_buttonSend"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        term: "club_noti_send"
        icon: "send"
        kind: Theme.Primary
    }
}
