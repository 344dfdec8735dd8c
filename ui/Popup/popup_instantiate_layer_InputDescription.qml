import QtQuick
import Kit

Dialog {
    behaviour: "InputDescriptionPopup"

    Paragraph { objectName: "_textDescription"; color: Theme.secondary }
    InputField { objectName: "_input" }

    buttons: Button { objectName: "_buttonConfirm"; kind: Theme.Primary }
}
