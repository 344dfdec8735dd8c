import QtQuick
import Kit

// One kind of ticket: its name, how long it holds, how many, and what it enters.
Node {
    id: row

    behaviour: "gridItem_TicketBox"
    height: Theme.rowHeight

    Card { anchors.fill: parent }
    Node {
        objectName: "_goNormal"
        x: 20; y: 22; width: 80; height: 80
        Mark { anchors.centerIn: parent; sprite: "ticket"; width: 64; height: 64 }
    }
    Node {
        objectName: "_goLive"
        x: 20; y: 22; width: 80; height: 80
        Rectangle { anchors.fill: parent; radius: 40; color: Theme.raised }
        Icon { anchors.centerIn: parent; name: "stars"; size: 48; color: Theme.gold }
    }
    Label { objectName: "_textTicketName"; x: 120; y: 20; width: buttons.x - x - Theme.gap; height: 40; role: Theme.Strong }
    Row {
        x: 120; y: 66
        spacing: Theme.gap
        Icon { name: "schedule"; size: 24; color: Theme.secondary; anchors.verticalCenter: parent.verticalCenter }
        Label { objectName: "_textExpireTime"; role: Theme.Caption; color: Theme.secondary; width: 180 }
        Node {
            objectName: "_goTicketCount"
            width: count.implicitWidth; height: 30
            Label { id: count; objectName: "_textCount"; role: Theme.Caption; color: Theme.gold; height: parent.height }
        }
    }
    Row {
        id: buttons
        x: row.width - width - 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        IconButton { objectName: "_buttonInfo"; icon: "info"; iconColor: Theme.secondary }
        Button { objectName: "_goLiveEventButton"; term: "treg_live_event"; kind: Theme.Outline; compact: true }
        Button { objectName: "_buttonEnter"; term: "treg_use"; kind: Theme.Primary; compact: true }
    }
}
