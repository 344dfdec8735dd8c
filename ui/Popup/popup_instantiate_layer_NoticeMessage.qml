import QtQuick
import "../Table/popups"
import Kit

// The table says where it goes, clear of the cards that the player may be waiting to see.
Node {
    id: notice

    readonly property real plateY: parent?.noticeTop ?? 0
    readonly property Item plate: normal.visible ? normal : simple

    behaviour: "NoticeMessage"
    anchors.fill: parent

    NoticePlate {
        id: normal
        objectName: "_goNormal"
        labelName: "_textMsg"
        anchors.horizontalCenter: parent.horizontalCenter
        y: notice.plateY
        label.role: Theme.Strong
        border.color: Theme.gold
    }
    NoticePlate {
        id: simple
        objectName: "_goSimple"
        labelName: "_textMsgSimple"
        anchors.horizontalCenter: parent.horizontalCenter
        y: notice.plateY
        padding: 16
        label.size: 24
    }
    IconButton {
        objectName: "_goCloseBtn"
        x: parent.plate.x + parent.plate.width - width * 0.6
        y: parent.plate.y - height * 0.4
        width: 44
        height: 44
        icon: "close"
        iconSize: 28
        fill: Theme.line
        visible: false
    }
}
