import QtQuick
import QtQuick.Layouts
import Kit

Page {
    behaviour: "ForgotPasswordPopup"
    titleTerm: "login_forgot_password"

    VStack {
        x: 2 * Theme.margin
        y: 120
        width: parent.width - 2 * x
        spacing: Theme.gap

        Icon { Layout.alignment: Qt.AlignHCenter; name: "lock_open"; size: 112; color: Theme.gold }
        Paragraph {
            objectName: "_textNotice"
            Layout.topMargin: Theme.margin
            Layout.bottomMargin: 36
            term: "forgot_passowrd_main"
            color: Theme.secondary
            centered: true
        }
        InputField { objectName: "_inputID"; placeholderTerm: "login_user_id"; icon: "person"; color: Theme.card }
        // Keeps the line while it is hidden, so that the button stays where it is.
        Item {
            Layout.fillWidth: true
            implicitHeight: 44

            Label { objectName: "_textError"; width: parent.width; term: "signup_input_accountid"; size: 22; color: Theme.negative }
        }
        Button { objectName: "_buttonConfirm"; Layout.fillWidth: true; term: "common_send"; kind: Theme.Primary }
    }
}
