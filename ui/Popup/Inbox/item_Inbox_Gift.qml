import QtQuick
import Kit

// One gift: what it is, its text, the time it has left, and the button that collects it.
Node {
    behaviour: "gridItem_Inbox_GiftItem"
    height: 148

    Card { anchors.fill: parent }
    Mark { objectName: "_imageGiftIcon"; x: 24; anchors.verticalCenter: parent.verticalCenter; width: 64; height: 64 }
    Label {
        objectName: "_textTitle"
        x: 112
        y: 18
        width: accept.x - x - Theme.gap
        height: 40
        role: Theme.Strong
        size: 28
        color: Theme.gold
    }
    Label { objectName: "_textMessage"; x: 112; y: 60; width: accept.x - x - Theme.gap; height: 34; role: Theme.Caption }
    Pill { objectName: "_textRemainTime"; x: 112; y: 100; icon: "schedule"; role: Theme.Small; textColor: Theme.countdown }
    Button {
        id: accept
        objectName: "_buttonAccept"
        x: parent.width - width - Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        term: "inbox_collect"
        kind: Theme.Positive
        compact: true
    }
}
