import QtQuick
import Kit

// A notice of a list: whether it was read, its title, sender and date.
Node {
    // A club's notice is fetched from the club's service, and marked with the club's colours.
    property bool lobbyInbox: true
    // Multiplies the card's colour: white leaves it, grey darkens it.
    property color tint: "white"

    behaviour: "gridItem_Inbox_MessageItem"
    height: Theme.rowHeight

    CardButton {
        objectName: "_buttonRow"
        anchors.fill: parent
        fill: Qt.rgba(Theme.card.r * parent.tint.r, Theme.card.g * parent.tint.g, Theme.card.b * parent.tint.b, Theme.card.a)
    }
    Icon { objectName: "_imageMail"; x: 24; anchors.verticalCenter: parent.verticalCenter; name: "mark_email_unread"; size: 52 }
    Label {
        objectName: "_textTitle"
        x: 100
        y: 20
        width: parent.width - x - Theme.margin
        height: 40
        role: Theme.Strong
        size: 28
    }
    Label { objectName: "_textFrom"; x: 100; y: 66; width: date.x - x - Theme.gap; height: 34; role: Theme.Caption }
    Label {
        id: date
        objectName: "_textDate"
        x: parent.width - width - Theme.margin
        y: 66
        width: 250
        height: 34
        role: Theme.Caption
        horizontalAlignment: Text.AlignRight
        fit: true
    }
}
