import QtQuick
import QtQuick.Layouts
import Kit

// For test servers: the commands go out as table chat.
Dialog {
    behaviour: "CheatPopup"
    titleTerm: "cheat_title"

    LabelledValue { term: "cheat_my_seat"; valueName: "_mySeatNum"; boxed: true }
    Label { term: "cheat_deck"; role: Theme.Caption }
    HStack {
        InputField { objectName: "_inputField" }
        Button { objectName: "_buttonSend"; term: "common_send"; kind: Theme.Primary; compact: true }
    }
    Label { term: "cheat_fantasyland"; role: Theme.Caption }
    HStack {
        InputField { objectName: "_inputFantasyLandField" }
        Button { objectName: "_buttonSendFantasyland"; term: "common_send"; compact: true }
    }
}
