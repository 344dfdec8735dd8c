import QtQuick
import Kit

// A betting tab with one row of each kind for four presets.
Node {
    behaviour: "GameSettingPopupBettingTab"
    width: 720
    height: 1280

    VStack {
    width: 720
    Segments {
        objectName: "_betSizeToggles"

        Segment { text: "BB" }
        Segment { text: "SB" }
    }
    Dropdown { objectName: "_preFlopComboBox"; options: ["Min", "BB", "Pot", "Max"] }
    Button { objectName: "_goPreFlopTextField" }
    Dropdown { objectName: "_postFlopComboBox"; options: ["Min", "1/3", "1/2", "2/3", "3/4", "Ratio", "Pot", "Max"] }
    Button { objectName: "_goPostFlopTextField" }
    }
    Node {
        objectName: "_bettingSetInputControls"
        behaviour: "BettingSetInputControls"
        visible: false

        Label { objectName: "_inputField" }
        Button { objectName: "_numpadDigit" }
        Button { objectName: "_goDotButton" }
        Button { objectName: "_goClearButton" }
        Button { objectName: "_buttonDelete" }
        Button { objectName: "_buttonConfirm" }
        Button { objectName: "_buttonCloseArea" }
    }
}
