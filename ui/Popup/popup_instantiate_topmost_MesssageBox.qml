import QtQuick
import Kit

// The Dialog brings _textTitle and _buttonClose.
Dialog {
    behaviour: "MessageBoxPopup"

    LongText { objectName: "_textMsg" }

    buttons: [
        Button { objectName: "_buttonCancel" },
        Button { objectName: "_buttonConfirm"; kind: Theme.Primary }
    ]
}
