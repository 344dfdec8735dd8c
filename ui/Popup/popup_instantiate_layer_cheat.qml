import QtQuick
import QtQuick.Layouts
import Kit

// For developers only, so its texts are not translated.
Dialog {
    behaviour: "CheatPopup"
    title: "Cheat console"

    LabelledValue { text: "Your seat"; valueName: "_mySeatNum"; boxed: true }
    Label { text: "Deck of the next hand"; role: Theme.Caption }
    HStack {
        InputField { objectName: "_inputField" }
        Button { objectName: "_buttonSend"; text: "Send"; kind: Theme.Primary; compact: true }
    }
    Label { text: "Fantasyland in the next hand"; role: Theme.Caption }
    HStack {
        InputField { objectName: "_inputFantasyLandField" }
        Button { objectName: "_buttonSendFantasyland"; text: "Send"; compact: true }
    }
}
