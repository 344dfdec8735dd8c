import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "EmailVerificationPopup"
    titleTerm: "email_verification_title"
    spacing: Theme.gap

    Paragraph { objectName: "_textNotice"; Layout.bottomMargin: Theme.gap; color: Theme.secondary }
    InputField { objectName: "_inputEmail"; placeholderTerm: "setting_email"; icon: "mail"; contentType: Theme.Email }
    // Keeps its line while empty, so that the dialog does not jump while the player types.
    Label { objectName: "_textError"; Layout.fillWidth: true; Layout.preferredHeight: 28; size: 22; color: Theme.negative; fit: true }

    buttons: [
        Button { objectName: "_buttonSendEmail"; kind: confirm.interactable ? Theme.Secondary : Theme.Primary },
        Button { id: confirm; objectName: "_buttonConfirm"; term: "common_confirm"; kind: Theme.Primary }
    ]
}
