import QtQuick
import QtQuick.Layouts
import Kit

// A new union's name, or the id of the union to apply to; the server's refusal shows below the field for a while.
Dialog {
    behaviour: "UnionCreateJoinPopup"
    titleTerm: "union_btn_create"

    InputField {
        objectName: "_inputUnionName"
        limit: 20

        IconButton { objectName: "_buttonInputClear"; icon: "cancel"; iconColor: Theme.secondary; visible: false }
    }
    Label { objectName: "_textInputLimit"; Layout.fillWidth: true; term: "union_create_input_limit"; role: Theme.Caption; color: Theme.secondary; wrapMode: Text.WordWrap }
    Rectangle {
        objectName: "_goFailNotice"
        Layout.fillWidth: true
        implicitHeight: failText.implicitHeight + 24
        radius: Theme.smallRadius
        color: Theme.red
        visible: false

        Label { id: failText; objectName: "_textFailNotice"; x: 20; y: 12; width: parent.width - 40; wrapMode: Text.WordWrap }
    }

    buttons: Button { objectName: "_buttonConfirm"; term: "common_confirm"; kind: Theme.Primary }
}
