import QtQuick
import Kit

// The Dialog brings _textTitle and _buttonClose.
Dialog {
    behaviour: "MessageBoxPopup"

    LongText { objectName: "_textMsg" }
    // Shown for a text that the player may need elsewhere, such as an address.
    InputField {
        objectName: "_inputCopy"
        readOnly: true
        visible: false
        Button { objectName: "_buttonCopy"; compact: true }
    }

    buttons: [
        Button { objectName: "_buttonCancel" },
        Button { objectName: "_buttonConfirm"; kind: Theme.Primary }
    ]
}
