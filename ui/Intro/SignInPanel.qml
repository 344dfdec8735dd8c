import QtQuick
import QtQuick.Layouts
import Kit

Node {
    behaviour: "LoginBySarveth"

    Dropdown { objectName: "_comboBoxLanguage"; x: Theme.margin; y: Theme.margin; width: 220; fill: Theme.shade }
    Button {
        objectName: "_buttonSupport"
        x: parent.width - width - Theme.margin
        y: Theme.margin
        term: "login_support"
        icon: "headset_mic"
        compact: true
        fill: Theme.shade
    }

    VStack {
        x: 2 * Theme.margin
        y: social.visible ? 524 : 570
        width: parent.width - 2 * x
        spacing: 16

        InputField { objectName: "_inputUserID"; placeholderTerm: "login_user_id"; icon: "person"; color: Theme.card }
        InputField {
            objectName: "_inputPassword"
            placeholderTerm: "login_password"
            icon: "lock"
            contentType: Theme.Password
            color: Theme.card

            RevealToggle { objectName: "_togglePasswordVisible" }
        }
        HStack {
            CheckBox { objectName: "_toggleKeepLogin"; term: "login_keep"; label.size: 24 }
            Spacer {}
            Button {
                objectName: "_buttonForgotPassword"
                term: "login_forgot_password"
                kind: Theme.Ghost
                compact: true
                textColor: Theme.secondary
            }
        }
        Button { objectName: "_buttonLogin"; Layout.fillWidth: true; term: "login_sign_in"; kind: Theme.Primary }
        Button {
            objectName: "_buttonCreateAccount"
            Layout.fillWidth: true
            term: "login_create_account"
            icon: "person_add"
            kind: Theme.Outline
        }
        VStack {
            id: social
            objectName: "_goSocialButtons"
            spacing: 16

            HStack {
                Layout.topMargin: Theme.gap

                Divider {}
                Label { term: "login_continue_with"; role: Theme.Caption }
                Divider {}
            }
            EqualRow {
                Button { objectName: "_buttonFacebook"; text: "Facebook" }
                Button { objectName: "_buttonGoogle"; text: "Google" }
            }
        }
    }
}
