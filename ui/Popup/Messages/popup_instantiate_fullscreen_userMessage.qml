import QtQuick
import QtQuick.Layouts
import Kit

// The conversations, newest first. Edit switches to marking conversations for deletion.
Page {
    behaviour: "UserMessagePopup"
    titleTerm: "message_title"
    actions: [
        Row {
            objectName: "_objTopUI"

            IconButton { objectName: "_buttonUser"; icon: "group" }
            IconButton { objectName: "_buttonTransferRecord"; icon: "receipt_long" }
        },
        Button { objectName: "_buttonEdit"; term: "message_edit"; kind: Theme.Ghost; compact: true }
    ]

    RecyclingList {
        objectName: "_scrollMessage"
        width: parent.width
        height: bottom.visible ? bottom.y : parent.height
        padding: Theme.gap
        sidePadding: Theme.margin
        spacing: Theme.gap
        rowSize: Theme.rowHeight
    }
    EmptyState { objectName: "_goNoMessageText"; anchors.centerIn: parent; icon: "forum"; term: "message_list_empty"; visible: false }
    Panel {
        id: bottom
        objectName: "_goBottomUI"
        y: parent.height - height
        width: parent.width
        height: 120
        color: Theme.bar
        visible: false

        Divider { width: parent.width }
        CheckBox { objectName: "_toggleDeleteAll"; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; term: "message_select_all"; group: null }
        Row {
            x: parent.width - width - Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap

            Button { objectName: "_buttonDeleteCancel"; term: "common_cancel"; compact: true }
            Button { objectName: "_goDelBtn"; term: "message_delete"; icon: "delete"; kind: Theme.Danger; compact: true; visible: false }
        }
    }
}
