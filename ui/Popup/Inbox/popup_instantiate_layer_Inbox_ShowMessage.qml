import QtQuick
import QtQuick.Layouts
import Kit

// One notice in full.
Dialog {
    behaviour: "InBoxShowMessagePopup"
    titleName: "_textTitle"

    Label { objectName: "_textFrom"; role: Theme.Caption; Layout.fillWidth: true }
    LongText { objectName: "_textMain"; maxHeight: 640 }
    buttons: [
        Button { objectName: "_goDeleteButton"; term: "message_delete"; icon: "delete"; kind: Theme.Danger }
    ]
}
