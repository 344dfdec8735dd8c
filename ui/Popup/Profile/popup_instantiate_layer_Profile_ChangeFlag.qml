import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    behaviour: "ProfileChangeFlagPopup"
    titleTerm: "flag_title"

    InputField { objectName: "_inputField"; placeholderTerm: "flag_search_hint"; icon: "search"; limit: 30 }
    RecyclingList {
        objectName: "_scroll"
        Layout.fillWidth: true
        Layout.preferredHeight: 700
        spacing: 8
        rowSize: 96
        emptyTerm: "flag_none_found"
        emptyIcon: "flag"
    }

    buttons: [
        Button { objectName: "_goConfirmBtn"; term: "common_confirm"; kind: Theme.Primary; visible: false }
    ]
}
