import QtQuick
import Kit

// A club's notice board, newest first, with a bar that deletes the notices already read.
Page {
    behaviour: "ClubNotificationListPopup"
    titleTerm: "club_noti_list_title"

    RecyclingList {
        objectName: "_scroll"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top }
        padding: Theme.gap
        sidePadding: Theme.margin
        spacing: Theme.gap
        rowSize: Theme.rowHeight
    }
    EmptyState { objectName: "_goNoData"; anchors.centerIn: parent; icon: "mark_email_read"; term: "club_noti_none"; visible: false }
    Panel {
        id: bar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 120
        color: Theme.bar

        Divider { width: parent.width }
        Button {
            objectName: "_buttonDeleteRead"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
            term: "club_noti_delete_read"
            icon: "delete_sweep"
        }
    }
}
