import QtQuick
import Kit

// What every table has. Children lie on the felt, `controls` above them and the buttons, and the popups above all.
Node {
    default property alias content: content.data
    property alias controls: controls.data
    property alias felt: felt
    property alias emojiButton: emojiButton
    property alias noticeTop: popups.noticeTop
    property alias cornerRow: cornerButtons
    property alias cornerButtons: cornerButtons.data

    width: Theme.screenWidth
    height: Theme.screenHeight

    Picture {
        id: felt
        objectName: "_imageTable"
        x: 50
        y: 170
        width: 620
        height: 850
        atlas: "table"

        Picture { objectName: "_imageLogo"; anchors.centerIn: parent; width: 280; height: 120; atlas: "table" }
    }
    Label { objectName: "_textHandNumber"; x: Theme.margin; y: 109; role: Theme.Caption; size: 18; color: Theme.muted }
    Row {
        id: cornerButtons
        x: Theme.margin
        y: 132
        spacing: Theme.gap

        IconButton {
            objectName: "_goAuthorizedBuyinButton"
            icon: "how_to_reg"
            iconSize: 36
            fill: Theme.card

            Badge { objectName: "_goAuthorizedNotiIcon"; anchors.right: parent.right }
        }
        IconButton { objectName: "_goCheatButton"; icon: "terminal"; iconSize: 36; fill: Theme.card }
    }

    Node { id: content; anchors.fill: parent }
    Node { objectName: "_chatBubbleLayer"; anchors.fill: parent }

    IconButton { objectName: "_transformMenuButton"; x: 14; y: 24; icon: "menu" }
    Marker { objectName: "_multiTableButtons"; x: parent.width / 2; y: 56 }
    IconButton { objectName: "_goHandHistoryButton"; x: parent.width - width - 14; y: 24; icon: "history"; visible: false }
    IconButton {
        id: emojiButton
        objectName: "_goEmojiButton"
        x: Theme.margin
        y: 1040
        width: 72
        height: 72
        icon: "insert_emoticon"
        iconSize: 38
        iconColor: Theme.secondary
        fill: Theme.card
        visible: false
    }

    Node { id: controls; anchors.fill: parent }

    Pill {
        objectName: "_textMessage"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 760
        width: Math.min(implicitWidth, parent.width - 2 * Theme.margin)
        color: Theme.scrim
        visible: false
    }
    Node {
        behaviour: "TablePopupController"
        anchors.fill: parent

        Node {
            id: popups

            // Where a line of notice covers no cards: by default below the board and its marks.
            property real noticeTop: 646

            objectName: "_goParent"
            anchors.fill: parent
        }
    }
}
