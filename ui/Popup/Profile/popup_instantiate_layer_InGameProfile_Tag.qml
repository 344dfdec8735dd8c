import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    component Colour: Item {
        default property alias name: field.data
        property alias fieldVisible: field.visible
        property alias term: none.term

        Layout.fillWidth: true
        implicitHeight: 76

        Radio { objectName: "_toggleTag"; width: 56; height: parent.height }
        Icon { objectName: "_imageTagColor"; x: 56; height: parent.height; name: "label"; size: 40 }
        Label { id: none; x: 112; width: parent.width - x; height: parent.height; visible: !field.visible }
        InputField { id: field; objectName: "_InputTagText"; x: 112; y: 4; width: parent.width - x; height: 68; limit: 12 }
    }

    behaviour: "ProfileTagPopup"
    titleTerm: "tag_title"
    spacing: 4
    keepsButtonLine: true

    ToggleGroup {
        Layout.fillWidth: true
        implicitHeight: column.implicitHeight

        VStack {
            id: column
            width: parent.width
            spacing: 4

            Colour { fieldVisible: false; term: "tag_no_tag" }
            Repeater {
                model: 8
                Colour {}
            }
        }
    }

    buttons: [
        Button { objectName: "_btnSave"; term: "common_save"; kind: Theme.Primary; visible: false }
    ]
}
