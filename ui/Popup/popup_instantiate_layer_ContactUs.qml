import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "ContactUsPopup"
    spacing: 16

    LabelledValue { objectName: "_goNickname"; term: "contactus_player"; valueName: "_textNickname"; boxed: true }
    VStack {
        objectName: "_goEmail"
        spacing: 8

        InputField { objectName: "_inputEmail"; placeholderTerm: "contactus_email_hint"; icon: "mail"; contentType: Theme.Email }
        Paragraph { objectName: "_textErrorEmail"; visible: text !== ""; size: 22; color: Theme.negative }
    }
    Dropdown {
        objectName: "_dropdownCategory"
        Layout.fillWidth: true
        optionTerms: ["contactus_billing", "contactus_connectivity", "contactus_game", "contactus_feedback", "contactus_other"]
    }
    TextArea { objectName: "_inputContent"; implicitHeight: 300; placeholderTerm: "contactus_message_hint" }
    Paragraph { objectName: "_textReportWarning"; term: "contactus_report_warning"; role: Theme.Caption; color: Theme.countdown }

    buttons: Button { objectName: "_buttonSend"; term: "common_send"; kind: Theme.Primary }
}
