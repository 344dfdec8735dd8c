import QtQuick
import Kit

// The inbox: gifts to collect and notices to read, a tab each with its count.
Page {
    behaviour: "InBoxPopup"
    titleTerm: "inbox_title"

    component TabBadge: Badge {
        anchors.verticalCenter: parent.verticalCenter
        x: parent.width / 2 + parent.label.contentWidth / 2 + 10
        visible: false
    }

    TabBar {
        id: tabs
        width: parent.width

        Tab { objectName: "_tabGift"; term: "inbox_tab_gift"; checked: true; TabBadge { objectName: "_textGiftAlarm" } }
        Tab { objectName: "_tabMessage"; term: "inbox_tab_notice"; TabBadge { objectName: "_textMessageAlarm" } }
    }
    Node {
        objectName: "_giftPanel"
        behaviour: "InboxPanel_Gift"
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom }

        RecyclingList {
            objectName: "_scroll"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: giftBar.visible ? giftBar.top : parent.bottom }
            padding: Theme.gap
            sidePadding: Theme.margin
            spacing: Theme.gap
            rowSize: 148
        }
        EmptyState { objectName: "_goNoGift"; anchors.centerIn: parent; icon: "redeem"; term: "inbox_no_gift"; visible: false }
        Panel {
            id: giftBar
            objectName: "_goGiftBar"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 120
            color: Theme.bar
            visible: false

            Divider { width: parent.width }
            Button {
                id: allReceive
                objectName: "_btnAllreceive"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
                term: "inbox_collect_all"
                icon: "redeem"
                kind: Theme.Primary
            }
        }
    }
    Node {
        objectName: "_messagePanel"
        behaviour: "InboxPanel_Message"
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom }
        visible: false

        RecyclingList {
            objectName: "_scroll"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: noticeBar.visible ? noticeBar.top : parent.bottom }
            padding: Theme.gap
            sidePadding: Theme.margin
            spacing: Theme.gap
            rowSize: Theme.rowHeight
        }
        EmptyState { objectName: "_goNoMessage"; anchors.centerIn: parent; icon: "mark_email_read"; term: "inbox_no_notice"; visible: false }
        Panel {
            id: noticeBar
            objectName: "_goNoticeBar"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 120
            color: Theme.bar
            visible: false

            Divider { width: parent.width }
            Button {
                id: deleteRead
                objectName: "_btnAllDelete"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
                term: "inbox_delete_read"
                icon: "delete_sweep"
            }
        }
    }
}
