import QtQuick
import QtQuick.Layouts
import Kit
import "../Intro"

Page {
    behaviour: "SignUpPopup"
    titleTerm: "login_create_account"

    component Heading: Label { role: Theme.Strong; size: 24; color: Theme.secondary }
    // Keeps its line while empty, so that the form does not jump under the player's fingers.
    component Mistake: Label { Layout.fillWidth: true; Layout.preferredHeight: 32; Layout.topMargin: -6; Layout.bottomMargin: 6; size: 22; color: Theme.negative; fit: true }

    VStack {
        x: 2 * Theme.margin
        y: 40
        width: parent.width - 2 * x
        spacing: Theme.gap

        Heading { term: "login_user_id" }
        InputField { objectName: "_inputUserID"; placeholderTerm: "signup_id_hint"; icon: "person"; color: Theme.card }
        Mistake { objectName: "_textErrorUserID" }

        Heading { term: "login_password" }
        InputField {
            objectName: "_inputPassword"
            placeholderTerm: "signup_password_hint"
            icon: "lock"
            contentType: Theme.Password
            color: Theme.card

            RevealToggle { objectName: "_togglePasswordVisible" }
        }
        Mistake { objectName: "_textErrorPassword" }

        Heading { term: "signup_confirm_password" }
        InputField {
            objectName: "_inputConfirmPassword"
            placeholderTerm: "signup_confirm_hint"
            icon: "lock"
            contentType: Theme.Password
            color: Theme.card

            RevealToggle { objectName: "_toggleConfirmPasswordVisible" }
        }
        Mistake { objectName: "_textErrorConfirmPassword" }

        CheckBox { objectName: "_toggleTrackingCode"; term: "signup_have_code" }
        VStack {
            objectName: "_goTrackingCodeOn"
            visible: false

            InputField { objectName: "_inputTrackingCode"; placeholderTerm: "signup_code_hint"; icon: "redeem"; color: Theme.card }
            Mistake { objectName: "_textErrorTrackingCode" }
        }
    }

    VStack {
        x: 2 * Theme.margin
        y: parent.height - height - 2 * Theme.margin
        width: parent.width - 2 * x
        spacing: 0

        Paragraph { objectName: "_textPrivacyPolicy"; term: "signup_agreement"; role: Theme.Caption; centered: true }
        Button {
            objectName: "_buttonTerms"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.gap
            term: "signup_terms"
            kind: Theme.Ghost
            compact: true
            textColor: Theme.gold
        }
        Button { objectName: "_buttonSignUp"; Layout.fillWidth: true; term: "signup_button"; kind: Theme.Primary }
    }
}
