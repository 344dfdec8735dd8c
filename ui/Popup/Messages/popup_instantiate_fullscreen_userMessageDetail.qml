import QtQuick
import QtQuick.Layouts
import Kit

// A conversation: the partner at the top, the messages below, oldest first, and the field to write in.
Page {
    behaviour: "UserMessageDetailPopup"
    titleTerm: "message_title"
    titleName: "_textTitle"
    closeName: "_buttonBack"
    actions: [
        IconButton { objectName: "_btnDelAll"; icon: "delete_sweep" },
        IconButton { objectName: "_buttonClose"; icon: "close" }
    ]

    Panel {
        id: partner
        width: parent.width
        height: 132
        color: Theme.card

        Tappable {
            objectName: "_buttonUserPic"
            x: Theme.margin
            y: 18
            width: 96
            height: 96
            radius: 48

            Portrait { objectName: "_playerPortrait"; size: 96 }
        }
        Column {
            x: 136
            y: 20
            width: transfers.x - x - Theme.gap
            spacing: 2

            Row {
                id: who
                width: parent.width
                height: 42
                spacing: 8

                Label { objectName: "_textUserNick"; width: Math.min(Math.ceil(implicitWidth), who.width - (pro.visible ? pro.width + 8 : 0) - (ambassador.visible ? ambassador.width + 8 : 0)); height: 42; role: Theme.Heading }
                PlayerLabel { id: pro; objectName: "_goTeamPro"; pro: true; anchors.verticalCenter: parent.verticalCenter; term: "profile_label_pro"; visible: false }
                PlayerLabel { id: ambassador; objectName: "_goAmbassador"; anchors.verticalCenter: parent.verticalCenter; term: "profile_label_ambassador"; visible: false }
            }
            Label { objectName: "_textUID"; width: parent.width; height: 32; role: Theme.Caption }
            Label { objectName: "_textMessage"; width: parent.width; height: 30; role: Theme.Small; color: Theme.muted; fit: true }
        }
        Row {
            id: transfers
            objectName: "_goTransferBtns"
            x: parent.width - width - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            IconButton { objectName: "_buttonTransferRecord"; icon: "receipt_long" }
            IconButton { objectName: "_buttonTransfer"; icon: "paid"; iconColor: Theme.gold }
        }
        Divider { y: parent.height - height; width: parent.width }
    }
    RecyclingList {
        objectName: "_listViewChat"
        y: partner.height + (relation.visible ? relation.height : 0)
        width: parent.width
        height: composer.y - y
        padding: Theme.gap
        sidePadding: 0
        spacing: 0
        rowSize: 155
        // A pull past the top, with the oldest message in view, asks for older ones.
        boundsBehavior: Flickable.DragOverBounds
    }
    Panel {
        id: relation
        objectName: "_goRelationBack"
        y: partner.height
        width: parent.width
        height: 104
        color: Theme.bar
        visible: false

        Row {
            objectName: "_goRelationNormal"
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap

            Button { objectName: "_buttonFollow"; term: "profile_follow"; icon: "person_add"; compact: true }
            Button { objectName: "_buttonBlock"; term: "profile_block"; icon: "block"; kind: Theme.Danger; compact: true }
        }
        Row {
            objectName: "_goRelationFollower"
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap

            Button { objectName: "_buttonUnFollow"; term: "profile_unfollow"; icon: "person_remove"; compact: true }
            Button { objectName: "_buttonBlock"; term: "profile_block"; icon: "block"; kind: Theme.Danger; compact: true }
        }
        Row {
            objectName: "_goRelationBlock"
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter

            Button { objectName: "_buttonRelease"; term: "profile_unblock"; icon: "lock_open"; compact: true }
        }
        Divider { y: parent.height - height; width: parent.width }
    }
    Panel {
        id: composer
        y: parent.height - height
        width: parent.width
        height: 112
        color: Theme.bar

        Divider { width: parent.width }
        InputField {
            objectName: "_inputField"
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: send.x - x - Theme.gap
            placeholderTerm: "message_input_hint"
            limit: 200
        }
        Button {
            id: send
            objectName: "_buttonSend"
            x: parent.width - width - Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            term: "message_send"
            icon: "send"
            kind: Theme.Primary
            compact: true
        }
    }
}
