import QtQuick
import Kit

Dialog {
    behaviour: "InputPopup"

    InputField { objectName: "_input" }

    buttons: Button { objectName: "_buttonConfirm"; kind: Theme.Primary }
}
