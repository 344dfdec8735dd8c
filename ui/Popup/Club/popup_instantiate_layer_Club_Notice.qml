import QtQuick
import QtQuick.Layouts
import Kit

// One notice of a club's board in full.
Dialog {
    behaviour: "ClubNotificationPopup"
    titleName: "_textTitle"

    // The sender as the notice names it; the word before it is the template's.
    HStack {
        Layout.fillWidth: true
        spacing: 6

        Label { term: "inbox_from"; role: Theme.Caption }
        Label { objectName: "_textFrom"; role: Theme.Caption; Layout.fillWidth: true }
    }
    LongText { objectName: "_textMain"; maxHeight: 640 }
    buttons: [
        Button { objectName: "_buttonDelete"; term: "message_delete"; icon: "delete"; kind: Theme.Danger }
    ]
}
