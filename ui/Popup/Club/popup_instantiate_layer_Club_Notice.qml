import QtQuick
import QtQuick.Layouts
import Kit

// One notice of a club's board in full.
Dialog {
    behaviour: "ClubNotificationPopup"
    titleName: "_textTitle"

    Label { objectName: "_textFrom"; role: Theme.Caption; Layout.fillWidth: true }
    LongText { objectName: "_textMain"; maxHeight: 640 }
    buttons: [
        Button { objectName: "_buttonDelete"; term: "message_delete"; icon: "delete"; kind: Theme.Danger }
    ]
}
