import QtQuick
import Kit

// A gold transfer in a conversation, on the side of whoever sent it.
Node {
    id: row

    component Side: Node {
        id: side

        property bool mine: false

        behaviour: "TransferChatItemInfo"
        anchors.fill: parent

        Card {
            id: card
            x: side.mine ? side.width - width - Theme.margin : Theme.margin
            y: 8
            width: Math.min(460, side.width * 0.7)
            height: 196
            color: side.mine ? Theme.green : Theme.raised

            Icon { x: 20; y: 20; name: "paid"; size: 40; color: Theme.gold }
            Label { x: 72; y: 22; width: card.width - x - 20; term: side.mine ? "transfer_bubble_sent" : "transfer_bubble_received"; role: Theme.Caption; color: Theme.secondary }
            Label { objectName: "_textGold"; x: 20; y: 64; width: card.width - 40; role: Theme.Heading; color: Theme.gold; fit: true }
            Label { objectName: "_textMessage"; x: 20; y: 108; width: card.width - 40; role: Theme.Caption }
            Button { objectName: "_buttonTradeRecord"; x: 8; y: 136; term: "transfer_btn_records"; icon: "receipt_long"; kind: Theme.Ghost; compact: true }
        }
        Label {
            objectName: "_textRecvTime"
            x: side.mine ? card.x + card.width - width : card.x
            y: card.y + card.height + 6
            width: 240
            height: 30
            role: Theme.Small
            color: Theme.muted
            horizontalAlignment: side.mine ? Text.AlignRight : Text.AlignLeft
        }
    }

    behaviour: "gridItem_TransferChatItem"
    width: parent ? parent.width : Theme.screenWidth
    height: 252

    Side { objectName: "_myChatMessage"; mine: true; visible: false }
    Side { objectName: "_anotherChatMessage"; visible: false }
}
