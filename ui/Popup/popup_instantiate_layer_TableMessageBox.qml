import QtQuick
import Kit

Dialog {
    behaviour: "TableMessageBoxPopup"
    titleTerm: "common_notice"
    actionType: Theme.NoAction

    LongText { objectName: "_textMsg" }

    buttons: [
        Button { objectName: "_buttonNo"; term: "common_no" },
        Button { objectName: "_buttonYes"; term: "common_yes"; kind: Theme.Primary },
        Button { objectName: "_buttonOk"; term: "common_ok"; kind: Theme.Primary }
    ]
}
